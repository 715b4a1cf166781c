// The program's resources: string table, menu, dialog templates and icon.
// Texts are code page 932.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "res/menu_template.h"

inline constexpr int IDS_TITLE = 103;
inline constexpr int IDS_CLASS_NAME = 109;

struct StringResource {
    int id;
    const char* text;
};
extern const std::array<StringResource, 2> StringTable;

// The main window's menu bar.
extern const MenuTemplate MainMenu;

// A tool window: its caption and the client size it is given.
struct DialogTemplate {
    const char* caption;
    int clientWidth;
    int clientHeight;
};
extern const DialogTemplate PartsDialog;
extern const DialogTemplate OverviewDialog;
extern const DialogTemplate ConflictsDialog;

// The program's icon, 32 x 32 pixels: its 16 colours as 0xRRGGBB, and its
// rows, one hexadecimal digit, an index into the colours, per pixel.
extern const std::span<const std::uint32_t> MainIconPalette;
extern const std::span<const char* const> MainIconRows;
