#include "quiz/QuestionXmlReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/io/RelativePath.h"

namespace Brainfair {
namespace {

using Types::Answer;
using Types::Question;

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string_view TrimWhiteSpace(std::string_view text) {
    size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

// Base-10, optional sign, white space around allowed; anything else, or a value
// outside 32 bits, is not a number.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    text = TrimWhiteSpace(text);
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    // from_chars takes a minus sign but not a plus sign.
    std::string_view number = text.front() == '+' ? digits : text;
    std::int32_t value = 0;
    const char* end = number.data() + number.size();
    auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

std::optional<bool> ParseBoolean(std::string_view text) {
    text = TrimWhiteSpace(text);
    if (EqualsIgnoringAsciiCase(text, "true")) return true;
    if (EqualsIgnoringAsciiCase(text, "false")) return false;
    return std::nullopt;
}

bool Named(pugi::xml_node node, const char* name) {
    return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

// The elements whose text the reader takes: the children of a "record", and
// the "Answer" children of a record's "Answers".
bool TextIsRead(pugi::xml_node element) {
    pugi::xml_node parent = element.parent();
    if (Named(parent, "record")) return true;
    return Named(element, "Answer") && Named(parent, "Answers") && Named(parent.parent(), "record");
}

// The file in one pass, in document order: its "record" elements, and the
// text below each element the reader takes (all text below it, comments and
// processing instructions left out) as a stretch of one buffer holding all
// of the document's text. Gathering each element's text by walking its
// subtree would walk a deeply nested file once per level.
class DocumentIndex {
public:
    // Answers an error when the document nests deeper than the reader accepts.
    std::string Build(const pugi::xml_document& doc) {
        pugi::xml_node n = doc.first_child();
        int depth = 1;
        while (n) {
            if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) text_ += n.value();
            if (n.type() == pugi::node_element) {
                if (depth > QuestionXmlReader::kMaxDepth)
                    return "The question file nests its elements deeper than " +
                           std::to_string(QuestionXmlReader::kMaxDepth) + " levels";
                if (Named(n, "record")) records_.push_back(n);
                if (TextIsRead(n)) stretches_[n.internal_object()] = {text_.size(), text_.size()};
            }
            if (pugi::xml_node child = n.first_child()) {
                n = child;
                ++depth;
                continue;
            }
            for (;;) {
                Leave(n);
                if (pugi::xml_node sibling = n.next_sibling()) {
                    n = sibling;
                    break;
                }
                n = n.parent();
                --depth;
                if (!n || n == doc) {
                    n = {};
                    break;
                }
            }
        }
        return {};
    }

    const std::vector<pugi::xml_node>& Records() const { return records_; }

    // All text below `element`, one the reader takes; nullopt beyond `maxBytes`.
    std::optional<std::string> TextOf(pugi::xml_node element, size_t maxBytes) const {
        auto it = stretches_.find(element.internal_object());
        if (it == stretches_.end()) return std::string();
        auto [begin, end] = it->second;
        if (end - begin > maxBytes) return std::nullopt;
        return text_.substr(begin, end - begin);
    }

private:
    void Leave(pugi::xml_node n) {
        if (n.type() != pugi::node_element) return;
        if (auto it = stretches_.find(n.internal_object()); it != stretches_.end()) it->second.second = text_.size();
    }

    std::string text_;
    std::vector<pugi::xml_node> records_;
    std::unordered_map<const pugi::xml_node_struct*, std::pair<size_t, size_t>> stretches_;
};

// A picture name may only pick a file inside the pictures folder. Beyond the
// engine's folder rule (no parent steps, absolute or drive paths), a name from
// a downloaded file may carry no scheme, no backslash and no control characters.
bool IsSafeImageName(std::string_view name) {
    if (!Engine::RelativePath::StaysInside(name)) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f || c == ':' || c == '\\';
    });
}

// File text echoed into log lines: cut short, with control characters shown
// as '?' so a crafted file cannot forge extra lines.
std::string Quoted(std::string_view text) { return "'" + Engine::Log::Echo(text) + "'"; }

// Reads one file; holds the per-file bookkeeping the warnings need.
class RecordReader {
public:
    RecordReader(int answerButtonCount, const QuestionXmlReader::ImageExists& imageExists, const DocumentIndex& index)
        : answerButtonCount_(answerButtonCount), imageExists_(imageExists), index_(index) {}

    // Fills `q` in place so that a failure leaves what was read before it.
    std::string Read(pugi::xml_node record, Question& q) {
        for (pugi::xml_node child : record.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view name = child.name();
            std::string error;
            if (name == "Question") {
                error = TextOf(child, q.question);
            } else if (name == "Image") {
                std::string image;
                error = TextOf(child, image);
                q.image = ResolveImage(image);
            } else if (name == "Video") {
                std::string video;
                error = TextOf(child, video);
                WarnAboutVideo(video, q);
            } else if (name == "Bonus") {
                error = ReadWholeNumber(child, q.bonus);
            } else if (name == "Time") {
                error = ReadWholeNumber(child, q.time);
            } else if (name == "Answers") {
                error = ReadAnswers(child, q.answers);
            }
            if (!error.empty()) return error;
        }
        return {};
    }

    void WarnAboutAnswersBeyondButtons() const {
        if (largestPositionBeyondButtons_ < 0) return;
        Engine::Log::Warning(
            "Some of the questions in the Xml file have more answers than the maximum number of Answer "
            "Objects you have in the game. Increase the number of Answer Objects to " +
            std::to_string(largestPositionBeyondButtons_ + 1) +
            " to accomodate the extra answers. Read more about it in the documentation file.");
    }

private:
    // The element's text into `into`; an error when it is longer than any question's text can be.
    std::string TextOf(pugi::xml_node element, std::string& into) const {
        std::optional<std::string> text = index_.TextOf(element, QuestionXmlReader::kMaxTextBytes);
        if (!text)
            return Quoted(element.name()) + " text is longer than " +
                   std::to_string(QuestionXmlReader::kMaxTextBytes) + " bytes";
        into = std::move(*text);
        return {};
    }

    std::string ResolveImage(const std::string& name) const {
        if (name.empty()) return {};
        if (!IsSafeImageName(name)) {
            Engine::Log::Warning("Question picture " + Quoted(name) +
                                 " does not name a file inside Images/; the question has no picture");
            return {};
        }
        std::string path = "Images/" + name;
        if (!imageExists_ || !imageExists_(path)) return {};
        return path;
    }

    static void WarnAboutVideo(const std::string& text, const Question& q) {
        if (text.empty()) return;
        Engine::Log::Warning(
            "You have imported a question that contains a video while using a mobile platform. "
            "Videos are not supported on mobile platforms. The question is " +
            Quoted(q.question));
    }

    std::string ReadWholeNumber(pugi::xml_node child, float& into) const {
        std::string text;
        if (std::string error = TextOf(child, text); !error.empty()) return error;
        std::optional<std::int32_t> value = ParseInt32(text);
        if (!value) return Quoted(child.name()) + " text " + Quoted(text) + " is not a 32-bit whole number";
        into = float(*value);
        return {};
    }

    std::string ReadAnswers(pugi::xml_node answersElement, std::vector<Answer>& answers) {
        // Every child node takes a slot, so a comment or stray text becomes an
        // empty, incorrect answer.
        answers.assign(size_t(std::distance(answersElement.begin(), answersElement.end())), Answer{});
        int position = 0;
        for (pugi::xml_node child : answersElement.children()) {
            const int slot = position++;
            if (child.type() != pugi::node_element || std::string_view(child.name()) != "Answer") continue;
            if (slot >= answerButtonCount_) largestPositionBeyondButtons_ = std::max(largestPositionBeyondButtons_, slot);
            pugi::xml_attribute first = child.first_attribute();
            if (!first) return "an \"Answer\" has no attribute saying whether it is correct";
            std::optional<bool> correct = ParseBoolean(first.value());
            if (!correct) return "\"Answer\" attribute value " + Quoted(first.value()) + " is neither true nor false";
            Answer& answer = answers[size_t(slot)];
            if (std::string error = TextOf(child, answer.answer); !error.empty()) return error;
            answer.isCorrect = *correct;
        }
        return {};
    }

    int answerButtonCount_ = 0;
    const QuestionXmlReader::ImageExists& imageExists_;
    const DocumentIndex& index_;
    int largestPositionBeyondButtons_ = -1;
};

// pugixml accepts several top-level elements; a well-formed document has one.
bool HasSingleRoot(const pugi::xml_document& doc) {
    int roots = 0;
    for (pugi::xml_node n : doc.children()) {
        if (n.type() == pugi::node_element) ++roots;
    }
    return roots == 1;
}

}  // namespace

QuestionXmlReader::QuestionXmlReader(int answerButtonCount, ImageExists imageExists)
    : answerButtonCount_(answerButtonCount), imageExists_(std::move(imageExists)) {}

QuestionLoadResult QuestionXmlReader::Read(std::string_view xmlText) const {
    QuestionLoadResult result;

    // Comments and processing instructions are kept because they take answer
    // slots. No DOCTYPE processing; pugixml never loads external entities.
    constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xmlText.data(), xmlText.size(), kParseOptions);
    if (!parsed) {
        result.error = std::string("The question file is not well-formed XML: ") + parsed.description() +
                       " at offset " + std::to_string(parsed.offset);
        return result;
    }
    if (!HasSingleRoot(doc)) {
        result.error = "The question file is not well-formed XML: more than one root element";
        return result;
    }

    DocumentIndex index;
    if (std::string error = index.Build(doc); !error.empty()) {
        result.error = std::move(error);
        return result;
    }
    const std::vector<pugi::xml_node>& records = index.Records();

    std::vector<Question>& questions = result.questions.emplace(records.size());
    RecordReader reader(answerButtonCount_, imageExists_, index);
    for (size_t i = 0; i < records.size(); ++i) {
        if (std::string error = reader.Read(records[i], questions[i]); !error.empty()) {
            result.error = "Question file record " + std::to_string(i) + ": " + error;
            return result;
        }
    }
    reader.WarnAboutAnswersBeyondButtons();
    return result;
}

}  // namespace Brainfair
