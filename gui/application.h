// The one application of the process: Qt's, with the program's own options,
// Japanese texts of Qt's own and the mouse routing.
#pragma once

#include <memory>
#include <string>
#include <vector>

class QApplication;

class EditorApplication {
  public:
    // Once per process, before any window is made. QApplication gets the
    // program's name and qtOptions, Qt's own command-line options with their
    // values; it reads no other argument.
    explicit EditorApplication(const std::vector<std::string>& qtOptions = {});
    ~EditorApplication();
    EditorApplication(const EditorApplication&) = delete;
    EditorApplication& operator=(const EditorApplication&) = delete;

  private:
    // QApplication keeps its argc and argv for its life.
    std::vector<std::string> texts_;
    std::vector<char*> arguments_;
    int argumentCount_ = 0;
    std::unique_ptr<QApplication> app_;
};
