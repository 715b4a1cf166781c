// The three windows on a scaled screen, at the scale QT_SCALE_FACTOR gives
// (the tests run at 1.25, 1.5 and 2): each screen pixel shows the client pixel
// its centre lies in, nothing blended and no client row or column left out,
// and a press on any screen pixel at the edge of a cell or tile lands on the
// cell or tile that the pixel shows, also where the client area starts
// between two screen pixels (below the main window's menu bar).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/map_grid.h"
#include "core/selection.h"
#include "core/view_scrolling.h"
#include "gui/main_window.h"
#include "gui/overview_window.h"
#include "gui/parts_window.h"
#include "gui/testing/screen_pictures.h"
#include "gui/testing/test_input.h"
#include "gui/window_view.h"
#include "picture/tile_sheet.h"
#include "res/command_ids.h"
#include "tests/gui/editor_window_test.h"
#include "tests/support/test_files.h"

namespace {

double ScreenScale() {
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    return scale == nullptr ? 0 : std::atof(scale);
}

struct ShownWindow {
    const char* name;
    QPointer<QWidget> EditorWindows::*window;
    int commandId;  // 0 for the main window
    int width;      // the client area in the window's own pixels
    int height;
    int drawnWidth;  // the part drawn from the surface, without scroll bars
    int drawnHeight;
};

void PrintTo(const ShownWindow& shown, std::ostream* out) {
    *out << shown.name;
}

// The client pixel under the centre of the picture's screen pixel, along one axis.
int ClientPixelOf(int screen, double firstCentre, double scale) {
    return static_cast<int>(std::floor(firstCentre + screen / scale));
}

// Every client pixel shows as a block of whole screen pixels, nothing blended,
// and none is left out.
std::string ScaledDifference(const ShownWindow& shown) {
    const QPointer<QWidget> window = Tested().windows.*shown.window;
    const ScreenPicture picture = ShownClientPicture(window);
    const double scale = ScreenScale();
    if (std::abs(picture.width - shown.width * scale) >= 1 ||
        std::abs(picture.height - shown.height * scale) >= 1) {
        return "shown at " + std::to_string(picture.width) + " x " + std::to_string(picture.height);
    }
    if (ClientPixelOf(0, picture.firstCentreX, scale) != 0 ||
        ClientPixelOf(0, picture.firstCentreY, scale) != 0 ||
        ClientPixelOf(picture.width - 1, picture.firstCentreX, scale) != shown.width - 1 ||
        ClientPixelOf(picture.height - 1, picture.firstCentreY, scale) != shown.height - 1) {
        return "a first or last client row or column is not shown";
    }
    for (int y = 0; y < picture.height; ++y) {
        const int row = ClientPixelOf(y, picture.firstCentreY, scale);
        for (int x = 0; x < picture.width; ++x) {
            const int column = ClientPixelOf(x, picture.firstCentreX, scale);
            if (column < shown.drawnWidth && row < shown.drawnHeight &&
                picture.Pixel(x, y) != ImagePixel(window, column, row)) {
                return "screen pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                       ") is not client pixel (" + std::to_string(column) + ", " +
                       std::to_string(row) + ")";
            }
        }
    }
    return "";
}

class HiDpiTest : public EditorWindowTest, public ::testing::WithParamInterface<ShownWindow> {};

TEST_P(HiDpiTest, TheWindowShowsEveryClientPixelAsAWholeBlock) {
    ASSERT_GT(ScreenScale(), 1);
    const ShownWindow& shown = GetParam();
    if (shown.commandId != 0) {
        ChooseMenuItem(Tested().windows.main, shown.commandId);
    }
    // A range frame in the view, so that the view is more than tiles.
    SendMouseInput(Tested().windows.main, MouseInput::LeftPress, 40, 40);
    SendMouseInput(Tested().windows.main, MouseInput::Move, 200, 150);
    SendMouseInput(Tested().windows.main, MouseInput::LeftRelease, 200, 150);
    ASSERT_EQ(Tested().document.Editing().mode, EDIT_RANGE);
    EXPECT_EQ(ScaledDifference(shown), "");
}

INSTANTIATE_TEST_SUITE_P(Windows, HiDpiTest,
                         ::testing::Values(ShownWindow{"MainView", &EditorWindows::main, 0, 592,
                                                       336, 576, 320},
                                           ShownWindow{"Palette", &EditorWindows::parts,
                                                       IDM_PARTS_WINDOW, 320, 224, 320, 224},
                                           ShownWindow{"Overview", &EditorWindows::overview,
                                                       IDM_OVERVIEW_WINDOW, 540, 90, 540, 90}),
                         [](const ::testing::TestParamInfo<ShownWindow>& shown) {
                             return std::string(shown.param.name);
                         });

// A change to the view painted with too little memory left for the scaled
// picture: the screen still shows it, through Qt's own scaling, which on a
// whole scale is as exact; on any scale, never a crash.
TEST_F(EditorWindowTest, APaintWithoutMemoryForTheScaledPictureStillShowsTheView) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit here";
#endif
    const double scale = ScreenScale();
    ASSERT_GT(scale, 1);
    const ShownWindow main{"MainView", &EditorWindows::main, 0, 592, 336, 576, 320};
    // Qt's own picture of the window, made as it first shows, is not ours to test.
    ASSERT_EQ(ScaledDifference(main), "");
    for (int room = 0; room <= 16; ++room) {
        const int x = 16 + 32 * (room % 10);
        ASSERT_TRUE(WithAddressSpaceRoom(static_cast<std::size_t>(room) * 512 * 1024, [&] {
            SendMouseInput(Tested().windows.main, MouseInput::LeftPress, x, 48);
            SendMouseInput(Tested().windows.main, MouseInput::LeftRelease, x, 48);
            // The whole view at once: the largest scaled picture.
            PaintAgain(Tested().windows.main);
            return true;
        }));
        ASSERT_EQ(Tested().document.Editing().mode, EDIT_CELL) << room;
        if (scale == std::floor(scale)) {
            EXPECT_EQ(ScaledDifference(main), "") << room;
        }
    }
}

struct ClientPixel {
    int x;
    int y;
};

// The client pixel whose colour the screen pixel shows, found near where it
// should be: every pixel of the test sheet differs from every other, and
// neighbouring cells are given different parts, so no other pixel nearby has it.
std::optional<ClientPixel> ShownClientPixel(QWidget* window, const ScreenPicture& picture, int x,
                                            int y) {
    const int column = ClientPixelOf(x, picture.firstCentreX, picture.scale);
    const int row = ClientPixelOf(y, picture.firstCentreY, picture.scale);
    std::optional<ClientPixel> found;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (column + dx >= 0 && row + dy >= 0 &&
                ImagePixel(window, column + dx, row + dy) == picture.Pixel(x, y)) {
                if (found) {
                    return std::nullopt;
                }
                found = ClientPixel{column + dx, row + dy};
            }
        }
    }
    return found;
}

// Every screen pixel within two client pixels of the client line at
// (edgeX, edgeY), across and down: the cell and tile edges to try.
std::vector<std::pair<int, int>> ScreenPixelsAround(const ScreenPicture& picture, int edgeX,
                                                    int edgeY) {
    std::vector<int> across;
    std::vector<int> down;
    for (int x = 0; x < picture.width; ++x) {
        const double centre = picture.firstCentreX + x / picture.scale;
        if (centre > edgeX - 2 && centre < edgeX + 2) {
            across.push_back(x);
        }
    }
    for (int y = 0; y < picture.height; ++y) {
        const double centre = picture.firstCentreY + y / picture.scale;
        if (centre > edgeY - 2 && centre < edgeY + 2) {
            down.push_back(y);
        }
    }
    std::vector<std::pair<int, int>> pixels;
    for (const int y : down) {
        for (const int x : across) {
            pixels.emplace_back(x, y);
        }
    }
    return pixels;
}

// For each screen pixel around the edge: the client pixel it shows, found by
// its colour, and the cell or tile of that pixel must be what a press there
// picks. pressed(x, y, shown) presses at the screen pixel and checks.
template <typename Check>
void PressEveryPixelAround(QWidget* window, int edgeX, int edgeY, Check pressed) {
    const ScreenPicture picture = ShownClientPicture(window);
    const std::vector<std::pair<int, int>> pixels = ScreenPixelsAround(picture, edgeX, edgeY);
    ASSERT_GE(pixels.size(), 9u);
    std::vector<ClientPixel> shown;
    for (const auto& [x, y] : pixels) {
        const std::optional<ClientPixel> pixel = ShownClientPixel(window, picture, x, y);
        ASSERT_TRUE(pixel) << "screen pixel " << x << ", " << y << " shows no single client pixel";
        shown.push_back(*pixel);
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pressed(pixels[i].first, pixels[i].second, shown[i]);
    }
}

void ScreenClick(QWidget* window, int x, int y) {
    SendScreenMouseInput(window, MouseInput::LeftPress, x, y);
    SendScreenMouseInput(window, MouseInput::LeftRelease, x, y);
}

// Different parts in neighbouring cells, none the empty cell.
TileCode PartFor(int column, int row) {
    return 1 + (column + 7 * row) % 69;
}

TEST_F(EditorWindowTest, APressOnTheScaledMainViewPicksTheCellItsPixelShows) {
    WindowView view(Tested());
    Editor& editor = Tested().document.Editing();
    for (int row = 0; row < VIEW_ROWS; ++row) {
        for (int column = 0; column < VIEW_COLUMNS; ++column) {
            MapCell(editor.map, editor.origin.column + column, editor.origin.row + row) =
                PartFor(column, row);
        }
    }
    view.ViewCellsChanged(editor);
    for (const CellPosition corner : {CellPosition{1, 1}, {9, 5}, {17, 9}}) {
        PressEveryPixelAround(
            Tested().windows.main, TILE_SIZE * corner.column, TILE_SIZE * corner.row,
            [&](int x, int y, ClientPixel shown) {
                ScreenClick(Tested().windows.main, x, y);
                EXPECT_EQ(editor.mode, EDIT_CELL) << x << ", " << y;
                EXPECT_EQ(editor.cursor.column, shown.x / TILE_SIZE) << x << ", " << y;
                EXPECT_EQ(editor.cursor.row, shown.y / TILE_SIZE) << x << ", " << y;
            });
    }
}

TEST_F(EditorWindowTest, APressOnTheScaledPalettePicksTheTileItsPixelShows) {
    ChooseMenuItem(Tested().windows.main, IDM_PARTS_WINDOW);
    // Away from the frame on part 1.
    for (const CellPosition corner : {CellPosition{5, 3}, {9, 6}}) {
        PressEveryPixelAround(Tested().windows.parts, TILE_SIZE * corner.column,
                              TILE_SIZE * corner.row, [](int x, int y, ClientPixel shown) {
                                  ScreenClick(Tested().windows.parts, x, y);
                                  EXPECT_EQ(CurrentPartCode(Tested().document.Editing()),
                                            shown.y / TILE_SIZE * 10 + shown.x / TILE_SIZE)
                                      << x << ", " << y;
                              });
    }
}

TEST_F(EditorWindowTest, APressOnTheScaledOverviewJumpsToTheCellItsPixelShows) {
    Editor& editor = Tested().document.Editing();
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            MapCell(editor.map, column, row) = PartFor(column, row);
        }
    }
    WindowView view(Tested());
    JumpViewTo(editor, view, {0, 20});
    ChooseMenuItem(Tested().windows.main, IDM_OVERVIEW_WINDOW);
    // Away from the view's frame and from the map's edges, where the jump clamps.
    PressEveryPixelAround(
        Tested().windows.overview, SWATCH_SIZE * 60, SWATCH_SIZE * 15,
        [&](int x, int y, ClientPixel shown) {
            ScreenClick(Tested().windows.overview, x, y);
            EXPECT_EQ(editor.origin.column, shown.x / SWATCH_SIZE - 8) << x << ", " << y;
            EXPECT_EQ(editor.origin.row, shown.y / SWATCH_SIZE - 4) << x << ", " << y;
        });
}

}  // namespace
