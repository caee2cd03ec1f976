#pragma once
// Where a round's questions come from, checked in this order when the round
// starts: the list authored with the scene, the list of another quiz
// controller (the same list object, so shuffles reorder both), or a question
// file downloaded from the controller's xmlWebAddress, which overrides both.
// A download happens once per process: the first list that arrives and holds
// questions is kept in questionsFromWeb and every later round takes it,
// whatever its own address.
//
// The address, the wait limit, the load-error panel and its sentences are
// authored with the scene here; the source fills or replaces the round's
// list. A download that fails, or a file that holds nothing playable, shows
// the load-error panel and the round waits for a retry.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "quiz/Question.h"

namespace Engine {
class SceneObject;
class WebRequest;
}  // namespace Engine

namespace Brainfair {

using QuestionList = std::vector<Types::Question>;

// What a question file is read against: the answer buttons there are, and
// the content folder its pictures must be found under.
struct QuestionReading {
    int answerButtons = 0;
    std::string imageFolder;
};

class QuestionSource {
public:
    // `questions` is the round's list.
    explicit QuestionSource(std::shared_ptr<QuestionList>& questions) : questions_(questions) {}

    // A question file to download instead (once per run, see questionsFromWeb).
    std::string xmlWebAddress;
    // Seconds of waiting for the download before it counts as failed ("Timeout").
    // Not positive: only the web client's own limit applies.
    float xmlLoadTimeout = 3;
    Engine::Handle<Engine::SceneObject> xmlLoadErrorCanvas;  // child "Text"
    // The load-error panel's sentences; the technical description goes to the log.
    std::string errorNotFoundText = "The question list can't be found (404).";
    std::string errorNoConnectionText = "There is a problem with the Internet connection.";
    std::string errorCannotFindText = "The question list can't be found.";
    std::string errorTimeoutText = "The question list took too long to arrive.";
    std::string errorOtherText = "The question list could not be downloaded.";
    // A file that arrived but holds no question that can be read.
    std::string errorUnreadableText = "The question list could not be read.";

    // The last non-empty list downloaded in this process, whatever the address.
    static std::shared_ptr<QuestionList> questionsFromWeb;

    // Remembers the load-error panel's own text, which each sentence follows.
    void RememberErrorLabel();
    // Gets the list (downloading it when an address is set and nothing is
    // cached), waits one fixed step, orders the list by bonus tier and calls
    // `ready`. Ends without calling it when the list could not be had.
    Engine::Routine Load(QuestionReading reading, std::function<void()> ready);
    // Reads a question file's text into the round's list; false when it
    // could not be read.
    bool LoadXml(const std::string& xml, const QuestionReading& reading);

private:
    // After the download: false (with the panel shown) when it failed or held nothing playable.
    bool Accept(const Engine::WebRequest& request, bool timedOut, const QuestionReading& reading);
    void ShowLoadError(const std::string& sentence);

    std::shared_ptr<QuestionList>& questions_;
    std::string errorLabelAuthored_;
};

}  // namespace Brainfair
