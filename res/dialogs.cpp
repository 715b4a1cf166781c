#include "res/resources.h"

// "パーツ選択": the tile area of the sheet.
const DialogTemplate PartsDialog{"\x83p\x81[\x83\x63\x91I\x91\xf0", 320, 224};

// "全体表示": the whole map at 3 pixels a cell.
const DialogTemplate OverviewDialog{"\x91S\x91\xcc\x95\x5c\x8e\xa6", 540, 90};

// "競合一覧": each cell a merge left in conflict, with its three parts; shown
// only while the map holds conflicts.
const DialogTemplate ConflictsDialog{"\x8b\xa3\x8d\x87\x88\xea\x97\x97", 420, 320};
