// What kvdtool's file operation in progress reads and writes, so that a
// warning from the formats code can name the file and the reason.
#pragma once

enum class ToolFileKind { MapDocument, Template, Page };

extern const char* ToolReadPath;
extern ToolFileKind ToolReadKind;
extern const char* ToolWritePath;
