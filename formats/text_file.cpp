/*
 * Reads a file's first bytes into InputText and splits them into the line table, with
 * ReadWholeFileLines adding the editor's warnings; WriteOutputText writes OutputText up to its
 * first zero byte.
 */
#include "formats/text_file.h"

#include <cstring>
#include <string_view>

#include "formats/file_warning.h"
#include "formats/line_table.h"

char WorkPath[WORK_PATH_BYTES]{};

FilePath WorkPathFile() {
    return {std::string_view(WorkPath, strnlen(WorkPath, WORK_PATH_BYTES)), PathKind::Cp932Text};
}

bool ReadFileLines(FilePath path) {
    std::memset(InputText, 0, sizeof InputText);
    if (ReadFileStart(path, InputText, sizeof InputText) < 0) {
        // A failed read may have left bytes behind; zeroing again keeps InputText empty on
        // failure.
        std::memset(InputText, 0, sizeof InputText);
        return false;
    }
    SplitLines();
    return true;
}

bool ReadWholeFileLines(FilePath path) {
    if (!ReadFileLines(path)) {
        ShowFileWarning(MSG_FILE_MISSING);
        return false;
    }
    if (InputBeyondLimits) {
        ShowFileWarning(MSG_WRONG_FORMAT);
        return false;
    }
    return true;
}

bool WriteOutputText(FilePath path) {
    return WriteFileWhole(path,
                          std::string_view(OutputText, strnlen(OutputText, TEXT_BUFFER_BYTES)));
}
