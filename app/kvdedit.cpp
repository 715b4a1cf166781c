// kvdedit, the map editor. A file named on the command line is opened in its
// own folder, so that the tile sheet and the template beside it are the ones
// read, as when the editor is started in that folder; as git's merge tool,
// MERGED's folder.
#include <cstdio>
#include <span>
#include <string>

#include "app/editor_command_line.h"
#include "files/absolute_path.h"
#include "gui/application.h"
#include "gui/editor_session.h"
#include "gui/file_commands.h"
#include "gui/main_window.h"
#include "gui/merge_tool.h"

int main(int argc, char** argv) {
    const EditorCommandLine line =
        ParseEditorCommandLine(std::span<const char* const>(argv + 1, argc - 1));
    switch (line.start) {
        case EditorStart::Help:
            std::fwrite(EDITOR_USAGE.data(), 1, EDITOR_USAGE.size(), stdout);
            return 0;
        case EditorStart::Version:
            std::puts("kvdedit " KVD_VERSION);
            return 0;
        case EditorStart::WrongUsage:
            std::fprintf(stderr, "kvdedit: %s\n", line.problem.c_str());
            std::fwrite(EDITOR_USAGE.data(), 1, EDITOR_USAGE.size(), stderr);
            return 2;
        case EditorStart::Empty:
        case EditorStart::OnFile:
        case EditorStart::Merge:
            break;
    }
    if (line.start == EditorStart::Merge) {
        // git names the sides from where it runs, which is left for MERGED's folder.
        const MergeToolFiles files{AbsolutePath(line.mergeSides[0]),
                                   AbsolutePath(line.mergeSides[1]),
                                   AbsolutePath(line.mergeSides[2]), EnterFolderOf(line.file)};
        const EditorApplication application(line.qtOptions);
        EditorSession session;
        const int status = RunEditor(session, [&] {
            if (!OpenMergeTool(session, files)) {
                EndMainWindow(session);
            }
        });
        return status != 0 ? status : MergeToolExitStatus(session, files);
    }
    const std::string file = line.start == EditorStart::OnFile ? EnterFolderOf(line.file) : "";
    const EditorApplication application(line.qtOptions);
    EditorSession session;
    return RunEditor(session, [&] {
        if (!file.empty()) {
            OpenNamedFile(session, file);
        }
    });
}
