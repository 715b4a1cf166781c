// The conflicts window's list: its rows from the map's conflicts, the parts'
// pictures from the tile sheet, and the click that marks a row's cell.
#include "gui/conflicts_window.h"

#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "gui/cell_texts.h"
#include "gui/screen_text.h"
#include "gui/tool_windows.h"
#include "gui/window_shows.h"
#include "picture/tile_sheet.h"
#include "res/command_ids.h"
#include "res/resources.h"
#include "res/texts.h"

namespace {

// Its left edge on the main window's right edge and its top on its bottom
// edge: right of the overview and under the palette.
OuterCorner BelowThePalette(const PixelRect& main) {
    return {main.right, main.bottom};
}

const ToolWindowKind CONFLICTS{ConflictsDialog, IDM_CONFLICTS_WINDOW, &EditorWindows::conflicts,
                               nullptr, BelowThePalette};

enum Column { PLACE, BASE, OURS, THEIRS, COLUMN_COUNT };

// Room around a part's picture in its row.
constexpr int ROW_HEIGHT = TILE_SIZE + 4;

// The picture of each part, as the sheet shows its tile; none without a sheet.
std::array<QIcon, TILE_CODE_COUNT> PartIcons(const PixelSource& sheet) {
    std::array<QIcon, TILE_CODE_COUNT> icons;
    if (sheet.pixels == nullptr || sheet.width < SHEET_COLUMNS * TILE_SIZE ||
        sheet.height < SHEET_ROWS * TILE_SIZE) {
        return icons;
    }
    const auto stride = static_cast<qsizetype>(sheet.stride) * static_cast<qsizetype>(sizeof(QRgb));
    for (TileCode code = 0; code < TILE_CODE_COUNT; ++code) {
        const PartChoice part = PartOfCode(code);
        const std::uint32_t* corner =
            sheet.pixels + static_cast<std::ptrdiff_t>(part.row * TILE_SIZE) * sheet.stride +
            part.column * TILE_SIZE;
        // A copy: the sheet may be read again while the window is open.
        const QImage tile = QImage(reinterpret_cast<const uchar*>(corner), TILE_SIZE, TILE_SIZE,
                                   stride, QImage::Format_RGB32)
                                .copy();
        icons[static_cast<std::size_t>(code)] = QIcon(QPixmap::fromImage(tile));
    }
    return icons;
}

// "残り 3 か所", or "競合はありません".
std::string RemainingText(std::size_t count) {
    if (count == 0) {
        return std::string(NO_CONFLICTS);
    }
    return std::string(CONFLICTS_REMAIN_BEFORE_COUNT) + std::to_string(count) +
           std::string(CONFLICTS_REMAIN_AFTER_COUNT);
}

class ConflictsWindow : public ToolFrame {
  public:
    ConflictsWindow(EditorSession& session, MarkCell markCell)
        : ToolFrame(session, CONFLICTS),
          count_(new QLabel(this)),
          table_(new QTableWidget(0, COLUMN_COUNT, this)),
          markCell_(std::move(markCell)) {
        setFixedSize(ConflictsDialog.clientWidth, ConflictsDialog.clientHeight);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(count_);
        layout->addWidget(table_);
        table_->setHorizontalHeaderLabels(
            {ScreenText(CONFLICT_PLACE_HEADING), ScreenText(CONFLICT_BASE_WORD),
             ScreenText(CONFLICT_OURS_WORD), ScreenText(CONFLICT_THEIRS_WORD)});
        table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table_->verticalHeader()->hide();
        table_->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
        table_->setIconSize(QSize(TILE_SIZE, TILE_SIZE));
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setSelectionBehavior(QAbstractItemView::SelectRows);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        // Keys go to the menus' letters and shortcuts, as in the other windows.
        table_->setFocusPolicy(Qt::NoFocus);
        connect(table_, &QTableWidget::cellClicked, this, [this](int row, int) { Chosen(row); });
    }

    void ShowList() {
        const Editor& editor = session_.document.Editing();
        const std::span<const CellConflict> conflicts = editor.conflicts.All();
        const PixelSource sheet = session_.sheet.Source();
        count_->setText(ScreenText(RemainingText(conflicts.size())));
        // Most edits leave the conflicts as they were: the rows stand.
        if (std::ranges::equal(conflicts, shown_) && sheet.pixels == shownSheet_) {
            return;
        }
        shown_.assign(conflicts.begin(), conflicts.end());
        shownSheet_ = sheet.pixels;
        const std::array<QIcon, TILE_CODE_COUNT> icons = PartIcons(sheet);
        table_->clearContents();
        table_->setRowCount(static_cast<int>(conflicts.size()));
        int row = 0;
        for (const CellConflict& conflict : conflicts) {
            table_->setItem(
                row, PLACE,
                new QTableWidgetItem(ScreenText(CellPlaceText({conflict.column, conflict.row}))));
            const std::pair<Column, TileCode> sides[] = {
                {BASE, conflict.base}, {OURS, conflict.ours}, {THEIRS, conflict.theirs}};
            for (const auto& [column, code] : sides) {
                auto* item = new QTableWidgetItem(icons[static_cast<std::size_t>(code)],
                                                  QString::number(code));
                item->setToolTip(ScreenText(PartCodeText(code)));
                table_->setItem(row, column, item);
            }
            ++row;
        }
    }

  private:
    // Once the main window has gone there is no view to mark a cell in.
    void Chosen(int row) {
        if (MainWindowEnded() || row < 0 || static_cast<std::size_t>(row) >= shown_.size()) {
            return;
        }
        const CellConflict& conflict = shown_[static_cast<std::size_t>(row)];
        // One user event: the view and the overview show once, as a whole.
        const WindowShows::Event event(session_.shows);
        markCell_({conflict.column, conflict.row});
    }

    QLabel* count_;
    QTableWidget* table_;
    MarkCell markCell_;
    // What the rows show: the conflicts and the sheet their pictures came from.
    std::vector<CellConflict> shown_;
    const std::uint32_t* shownSheet_ = nullptr;
};

}  // namespace

void OpenConflictsWindow(EditorSession& session, MarkCell markCell) {
    auto* window = new ConflictsWindow(session, std::move(markCell));
    window->ShowList();
    OpenToolWindow(session, CONFLICTS, window);
}

void ShowConflictList(EditorSession& session) {
    if (auto* window = dynamic_cast<ConflictsWindow*>(session.windows.conflicts.data())) {
        window->ShowList();
    }
}
