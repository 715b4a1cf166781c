// kvdtool has no window. The map code it shares with the editor can ask to
// move the scroll bars when the map is cleared; with no bars that does nothing,
// as in the editor before its bars exist.
#include "core/window_requests.h"

void SetScrollBarPosition(ScrollBarKind, int) {}
