/*
 * Gets a round's questions ready: Load takes the cached list or waits for a download, Accept
 * judges the outcome, and LoadXml turns the text into a list and fills the cache. The member
 * questions_ refers to the owner's pointer, so assigning it replaces the round's list. Lists are
 * shared, not copied, so ordering the round's list also reorders the cached one when they are the
 * same.
 */
#include "quiz/QuestionSource.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/io/WebClient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quiz/DownloadErrorText.h"
#include "quiz/QuestionOrdering.h"
#include "quiz/QuestionXmlReader.h"

namespace Brainfair {

// Starts as an empty list and not as null, because Load calls empty() on it without a check.
std::shared_ptr<QuestionList> QuestionSource::questionsFromWeb = std::make_shared<QuestionList>();

namespace {

Engine::Text* ErrorLabel(Engine::SceneObject* panel) {
    Engine::SceneObject* child = panel ? panel->Find("Text") : nullptr;
    return child ? child->GetComponent<Engine::Text>() : nullptr;
}

}  // namespace

// Must run before the first error is shown; afterwards the label would already hold an error
// sentence, which would be taken for authored text.
void QuestionSource::RememberErrorLabel() {
    if (Engine::Text* label = ErrorLabel(xmlLoadErrorCanvas.Get())) errorLabelAuthored_ = label->GetText();
}

Engine::Routine QuestionSource::Load(QuestionReading reading, std::function<void()> ready) {
    if (!xmlWebAddress.empty()) {
        if (questionsFromWeb->empty()) {
            Engine::WebRequestOptions options;
            // The client's own limit stays just beyond ours, so the wait ends here.
            if (xmlLoadTimeout > 0) options.timeoutSeconds = double(xmlLoadTimeout) + 1;
            Engine::WebRequest request = Engine::WebClient::Get(xmlWebAddress, options);
            // Runs whose frames outpace real time (headless, screenshots) hold
            // their frame loop for the answer, up to the same limit.
            request.HoldFrameLoop(xmlLoadTimeout > 0 ? double(xmlLoadTimeout) : options.timeoutSeconds);
            const double started = Engine::Time::UnscaledNow();
            bool timedOut = false;
            while (!request.IsDone()) {
                // Checked once a frame: with a limit of 3, the loop ends on the first frame at or
                // past 3 seconds, while the client was given 4.
                if (xmlLoadTimeout > 0 && Engine::Time::UnscaledNow() - started >= xmlLoadTimeout) {
                    timedOut = true;
                    break;
                }
                co_await Engine::NextFrame();
            }
            // Leaving here skips `ready`, so the round does not start; Accept has already dealt
            // with the error panel.
            if (!Accept(request, timedOut, reading)) co_return;
        } else {
            questions_ = questionsFromWeb;
        }
    }

    co_await Engine::NextFixedStep();
    SetQuestionList(*questions_);
    ready();
}

bool QuestionSource::Accept(const Engine::WebRequest& request, bool timedOut, const QuestionReading& reading) {
    // After a timeout the request may still be unfinished, so its own error is not consulted.
    const std::string error = timedOut ? std::string("Timeout") : request.Error();
    if (!error.empty()) {
        Engine::Log::Warning("[BRFGameController] The question list " + Engine::Log::Echo(xmlWebAddress) +
                             " could not be downloaded: " + Engine::Log::Echo(error));
        std::string sentence = errorOtherText;
        switch (timedOut ? DownloadProblem::TimedOut : ClassifyDownloadError(error)) {
            case DownloadProblem::NotFound: sentence = errorNotFoundText; break;
            case DownloadProblem::NoConnection: sentence = errorNoConnectionText; break;
            case DownloadProblem::CannotFind: sentence = errorCannotFindText; break;
            case DownloadProblem::TimedOut: sentence = errorTimeoutText; break;
            case DownloadProblem::Other: break;
        }
        // An error page is no question list: the round waits for a retry.
        ShowLoadError(sentence);
        return false;
    }
    // A file that arrived but cannot be played is as much a failure as one that did not.
    if (!LoadXml(request.Body(), reading) || questions_->empty()) {
        if (questions_->empty())
            Engine::Log::Warning("[BRFGameController] The question list " + Engine::Log::Echo(xmlWebAddress) + " holds no question");
        ShowLoadError(errorUnreadableText);
        return false;
    }
    return true;
}

void QuestionSource::ShowLoadError(const std::string& sentence) {
    Engine::SceneObject* panel = xmlLoadErrorCanvas.Get();
    if (!panel) return;
    panel->SetActive(true);
    // Built from the remembered text and not the label's current one, so repeated failures do not
    // pile up sentences.
    if (Engine::Text* label = ErrorLabel(panel)) label->SetText(errorLabelAuthored_ + sentence);
}

// Malformed text leaves the round's list alone. A bad record does not: if record 3 of 10 fails,
// the round's list becomes ten questions with only the first three fully read, yet the result is
// false and the cache is untouched.
bool QuestionSource::LoadXml(const std::string& xml, const QuestionReading& reading) {
    const std::string folder = reading.imageFolder;
    // The folder is added only to check that the picture exists; the question keeps the path
    // without it.
    QuestionXmlReader reader(reading.answerButtons,
                             [folder](const std::string& path) { return Engine::ImageResources::Exists(folder + path); });
    QuestionLoadResult result = reader.Read(xml);
    if (result.questions) questions_ = std::make_shared<QuestionList>(std::move(*result.questions));
    if (!result.Succeeded()) {
        Engine::Log::Error(result.error);
        return false;
    }
    // An empty list is not kept, so the next round tries the download again.
    if (!xmlWebAddress.empty() && !questions_->empty()) questionsFromWeb = questions_;
    return true;
}

}  // namespace Brainfair
