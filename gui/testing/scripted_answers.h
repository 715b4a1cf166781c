// The state of a script that answers one kind of modal in the user's place:
// the answers the test queued, taken in order (one default answer once they
// run out), and what was asked, oldest first, until the test takes it.
#pragma once

#include <deque>
#include <utility>
#include <vector>

// The test's action handed over by WhileNextModalIsOpen, if any, once: in
// place of what the user would do while the box or dialog stands open.
void RunWhileScriptedModalIsOpen();

template <typename Asked, typename Answer>
class ScriptedAnswers {
  public:
    explicit ScriptedAnswers(Answer whenNoneQueued) : whenNoneQueued_(std::move(whenNoneQueued)) {}

    void Queue(Answer answer) { queued_.push_back(std::move(answer)); }

    // Notes the question, then lets the test act while it is open.
    void Record(Asked asked) {
        asked_.push_back(std::move(asked));
        RunWhileScriptedModalIsOpen();
    }

    Answer Next() {
        if (queued_.empty()) {
            return whenNoneQueued_;
        }
        Answer answer = std::move(queued_.front());
        queued_.pop_front();
        return answer;
    }

    std::vector<Asked> TakeAsked() { return std::exchange(asked_, {}); }

    // Nothing queued, nothing asked.
    void Clear() {
        queued_.clear();
        asked_.clear();
    }

  private:
    Answer whenNoneQueued_;
    std::deque<Answer> queued_;
    std::vector<Asked> asked_;
};
