// Pictures of the windows as the screen shows them, for tests and for the
// user guide's pictures. For tests, tools and benchmarks only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "picture/pixels.h"

class QWidget;
#include "picture/pixels.h"

// The client area as the screen shows it, in the screen's own pixels (twice
// the client's on a screen scaled by 2), scroll bars included: the pixels of
// the window's surface on the screen whose centres lie in the client area.
struct ScreenPicture {
    int width = 0;
    int height = 0;
    double scale = 1;  // screen pixels to a client pixel
    // Where the centre of the picture's top-left pixel lies in the client, in
    // client pixels.
    double firstCentreX = 0.5;
    double firstCentreY = 0.5;
    std::vector<Colour> pixels;  // row by row
    Colour Pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};
ScreenPicture ShownClientPicture(QWidget* window);

// The whole window as shown, menu bar included (the window system's frame is
// not ours to draw), as the bytes of a PNG file; nothing for no window.
std::optional<std::string> WindowPicturePng(QWidget* window);

// The next message box is shown for real; once it is on the screen its
// picture goes to png as the bytes of a PNG file and it is closed as by
// Escape, which answers No, or Cancel where the box has it.
void TakePictureOfNextMessageBox(std::string* png);
