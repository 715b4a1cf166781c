// Put, fill, copy and paste on the marked cell or range of the main view.
#pragma once

void PutCurrentPart();
void FillSelection();
void CopySelection();
void PasteClipboard();
