#pragma once
// Where a round's questions come from, checked in this order when the round
// starts: the list authored with the scene, the list of another quiz
// controller (the same list object, so shuffles reorder both), or a question
// file downloaded from the controller's xmlWebAddress, which overrides both.
// A download happens once per process: the first list that arrives and holds
// questions is kept in questionsFromWeb and every later round takes it,
// whatever its own address.
//
// The source reads the controller's authored settings (the address, the wait
// limit, the picture folder, the answer buttons, the load-error panel and its
// sentences) and writes the controller's `questions`. A download that fails,
// or a file that holds nothing playable, shows the load-error panel and the
// round waits for a retry.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "quiz/Question.h"

namespace Engine {
class WebRequest;
}

namespace Brainfair {

using QuestionList = std::vector<Types::Question>;
class BRFGameController;

class QuestionSource {
public:
    explicit QuestionSource(BRFGameController& round) : round_(round) {}

    // The last non-empty list downloaded in this process, whatever the address.
    static std::shared_ptr<QuestionList> questionsFromWeb;

    // Takes the other controller's list when one is named (before Load runs).
    void TakeSharedList();
    // Remembers the load-error panel's own text, which each sentence follows.
    void RememberErrorLabel();
    // Gets the list (downloading it when an address is set and nothing is
    // cached), waits one fixed step, orders the list by bonus tier and calls
    // `ready`. Ends without calling it when the list could not be had.
    Engine::Routine Load(std::function<void()> ready);
    // Reads a question file's text into the controller's list; false when it
    // could not be read.
    bool LoadXml(const std::string& xml);

private:
    // After the download: false (with the panel shown) when it failed or held nothing playable.
    bool Accept(const Engine::WebRequest& request, bool timedOut);
    void ShowLoadError(const std::string& sentence);

    BRFGameController& round_;
    std::string errorLabelAuthored_;
};

}  // namespace Brainfair
