// Message boxes recorded and answered from the test's queue.
#include "gui/testing/message_box_script.h"

#include "gui/modal_answers.h"
#include "gui/testing/modal_script.h"
#include "gui/testing/scripted_answers.h"

namespace {

// An empty queue answers No.
ScriptedAnswers<AskedMessageBox, MessageBoxAnswer> Script(MessageBoxAnswer::No);

MessageBoxAnswer AnswerFromScript(const QWidget*, std::string_view text, std::string_view caption,
                                  MessageBoxKind kind, std::string_view details) {
    Script.Record({std::string(text), std::string(caption), kind, std::string(details)});
    // Warnings are recorded but take nothing from the queue and answer Ok, so a test queues
    // answers only for questions.
    return kind == MessageBoxKind::Warning ? MessageBoxAnswer::Ok : Script.Next();
}

// Control bytes, bytes from 0x7F up, quotes and backslashes print as \xHH, so a newline prints as
// \x0A and code page 932 text stays readable in a failed test's output.
void PrintEscaped(std::string_view bytes, std::ostream& out) {
    constexpr char HEX[] = "0123456789ABCDEF";
    out << '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
            out << "\\x" << HEX[byte >> 4] << HEX[byte & 0xF];
        } else {
            out << c;
        }
    }
    out << '"';
}

}  // namespace

// Details are left out; the printout has the text, the caption and the kind as a number.
void PrintTo(const AskedMessageBox& box, std::ostream* out) {
    *out << "{";
    PrintEscaped(box.text, *out);
    *out << ", ";
    PrintEscaped(box.caption, *out);
    *out << ", kind " << static_cast<int>(box.kind) << "}";
}

void StartMessageBoxScript() {
    Script.Clear();
    // Nothing is left waiting for the next modal that opens.
    WhileNextModalIsOpen(nullptr);
    SetMessageBoxAnswerer(AnswerFromScript);
}

void QueueMessageBoxAnswer(MessageBoxAnswer answer) {
    Script.Queue(answer);
}

std::vector<AskedMessageBox> TakeAskedMessageBoxes() {
    return Script.TakeAsked();
}
