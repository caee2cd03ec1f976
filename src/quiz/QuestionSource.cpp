/*
 * Puts a question list into the controller before its round starts, then hands over through the
 * `ready` callback. Load drives the download and waits frame by frame; Accept judges the outcome,
 * passes the body to LoadXml and, on failure, picks the sentence that ShowLoadError puts on the
 * panel. The lists are held by shared pointers, so the static cache and the rounds that use it
 * share one object. RememberErrorLabel has to run before the first failure, because ShowLoadError
 * overwrites the label it reads.
 */
#include "quiz/QuestionSource.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/io/WebClient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quiz/BRFGameController.h"
#include "quiz/DownloadErrorText.h"
#include "quiz/QuestionOrdering.h"
#include "quiz/QuestionXmlReader.h"

namespace Brainfair {

// Starts as an empty list, not a null pointer, since Load calls empty() on it without a null
// check.
std::shared_ptr<QuestionList> QuestionSource::questionsFromWeb = std::make_shared<QuestionList>();

namespace {

Engine::Text* ErrorLabel(Engine::SceneObject* panel) {
    Engine::SceneObject* child = panel ? panel->Find("Text") : nullptr;
    return child ? child->GetComponent<Engine::Text>() : nullptr;
}

}  // namespace

void QuestionSource::TakeSharedList() {
    // A controller that names itself keeps its own list.
    if (BRFGameController* other = round_.GetQuestionsFromOtherQuiz.Get(); other && other != &round_)
        round_.questions = other->questions;
}

void QuestionSource::RememberErrorLabel() {
    if (Engine::Text* label = ErrorLabel(round_.xmlLoadErrorCanvas.Get())) errorLabelAuthored_ = label->GetText();
}

Engine::Routine QuestionSource::Load(std::function<void()> ready) {
    BRFGameController& c = round_;
    if (!c.xmlWebAddress.empty()) {
        if (questionsFromWeb->empty()) {
            Engine::WebRequestOptions options;
            // The client's own limit stays just beyond ours, so the wait ends here.
            if (c.xmlLoadTimeout > 0) options.timeoutSeconds = double(c.xmlLoadTimeout) + 1;
            Engine::WebRequest request = Engine::WebClient::Get(c.xmlWebAddress, options);
            // Runs whose frames outpace real time (headless, screenshots) hold
            // their frame loop for the answer, up to the same limit.
            request.HoldFrameLoop(c.xmlLoadTimeout > 0 ? double(c.xmlLoadTimeout) : options.timeoutSeconds);
            const double started = Engine::Time::UnscaledNow();
            bool timedOut = false;
            while (!request.IsDone()) {
                // With a limit of 0 or less this check is off, and the loop ends only when the
                // request reports that it is done.
                if (c.xmlLoadTimeout > 0 && Engine::Time::UnscaledNow() - started >= c.xmlLoadTimeout) {
                    timedOut = true;
                    break;
                }
                co_await Engine::NextFrame();
            }
            if (!Accept(request, timedOut)) co_return;
        } else {
            // Accept is not needed here, because LoadXml caches only lists that hold a question.
            c.questions = questionsFromWeb;
        }
    }

    co_await Engine::NextFixedStep();
    SetQuestionList(*c.questions);
    ready();
}

bool QuestionSource::Accept(const Engine::WebRequest& request, bool timedOut) {
    BRFGameController& c = round_;
    // A request that ran into the limit is not done yet, so its own error is not asked for.
    const std::string error = timedOut ? std::string("Timeout") : request.Error();
    if (!error.empty()) {
        Engine::Log::Warning("[BRFGameController] The question list " + Engine::Log::Echo(c.xmlWebAddress) +
                             " could not be downloaded: " + Engine::Log::Echo(error));
        std::string sentence = c.errorOtherText;
        switch (timedOut ? DownloadProblem::TimedOut : ClassifyDownloadError(error)) {
            case DownloadProblem::NotFound: sentence = c.errorNotFoundText; break;
            case DownloadProblem::NoConnection: sentence = c.errorNoConnectionText; break;
            case DownloadProblem::CannotFind: sentence = c.errorCannotFindText; break;
            case DownloadProblem::TimedOut: sentence = c.errorTimeoutText; break;
            case DownloadProblem::Other: break;
        }
        // An error page is no question list: the round waits for a retry.
        ShowLoadError(sentence);
        return false;
    }
    // A file that arrived but cannot be played is as much a failure as one that did not.
    if (!LoadXml(request.Body()) || c.questions->empty()) {
        if (c.questions->empty())
            Engine::Log::Warning("[BRFGameController] The question list " + Engine::Log::Echo(c.xmlWebAddress) + " holds no question");
        ShowLoadError(c.errorUnreadableText);
        return false;
    }
    return true;
}

void QuestionSource::ShowLoadError(const std::string& sentence) {
    Engine::SceneObject* panel = round_.xmlLoadErrorCanvas.Get();
    if (!panel) return;
    panel->SetActive(true);
    // Built from the authored text each time, so a second failure replaces the first sentence
    // instead of following it.
    if (Engine::Text* label = ErrorLabel(panel)) label->SetText(errorLabelAuthored_ + sentence);
}

bool QuestionSource::LoadXml(const std::string& xml) {
    BRFGameController& c = round_;
    // The reader asks with paths that start with "Images/", so folder "Quiz/" and picture "cat"
    // check "Quiz/Images/cat".
    const std::string folder = c.imageFolder;
    QuestionXmlReader reader(int(c.answerObjects.size()),
                             [folder](const std::string& path) { return Engine::ImageResources::Exists(folder + path); });
    QuestionLoadResult result = reader.Read(xml);
    // A bad record still yields a list: with three records and an error in the second, the
    // controller gets three questions, the third left at its defaults, and the call returns false.
    // Text that fails to parse yields no list, and the controller keeps the one it had.
    if (result.questions) c.questions = std::make_shared<QuestionList>(std::move(*result.questions));
    if (!result.Succeeded()) {
        Engine::Log::Error(result.error);
        return false;
    }
    // An empty list is not kept, so the next round tries the download again.
    if (!c.xmlWebAddress.empty() && !c.questions->empty()) questionsFromWeb = c.questions;
    return true;
}

}  // namespace Brainfair
