/*
 * Feeds small XML documents to the question reader and checks the list, the error text and the
 * logged warnings. The result has two independent parts: whether the load succeeded, and an
 * optional list. A document that is refused as a whole gives no list, while a bad value inside a
 * record fails the load but keeps what was read up to there. Picture names go through a lookup
 * passed in by the test, which stands for the resources and records what was asked. The rest
 * covers the limits on nesting and text length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiz/QuestionXmlReader.h"
#include "support/LogCapture.h"

using Brainfair::QuestionLoadResult;
using Brainfair::QuestionXmlReader;
using Brainfair::Types::Answer;
using Brainfair::Types::Question;
using Engine::LogLevel;

namespace {

// Makes a new reader for each document, so nothing carries over between calls. The default of 4
// answer buttons affects the warning about surplus answers, not what is kept.
QuestionLoadResult Read(const std::string& xml, int answerButtons = 4,
                        QuestionXmlReader::ImageExists images = nullptr) {
    return QuestionXmlReader(answerButtons, std::move(images)).Read(xml);
}

std::vector<std::string> QuestionTexts(const std::vector<Question>& questions) {
    std::vector<std::string> texts;
    for (const Question& q : questions) texts.push_back(q.question);
    return texts;
}

// Answers are compared as (text, correct) pairs so a failure shows both.
using AnswerPairs = std::vector<std::pair<std::string, bool>>;

AnswerPairs AsPairs(const std::vector<Answer>& answers) {
    AnswerPairs out;
    for (const Answer& a : answers) out.emplace_back(a.answer, a.isCorrect);
    return out;
}

}  // namespace

TEST(QuestionXmlReader, ReadsEveryFieldOfARecord) {
    std::vector<std::string> lookedUp;
    auto images = [&](const std::string& path) {
        lookedUp.push_back(path);
        // Accepts the path with the folder in front, so a reader that asked for the bare name
        // would end up without a picture.
        return path == "Images/orase/brasov.png";
    };
    // Element names are case-sensitive: the lower-case question must be skipped, or it would
    // replace the real text as a later occurrence. The bonus has spaces around it and the time a
    // plus sign, and both still read as whole numbers.
    QuestionLoadResult r = Read(R"(<?xml version="1.0" encoding="UTF-8"?>
<quiz>
  <record>
    <Question>Ce oraș se află la poalele Tâmpei?</Question>
    <question>lower-case names are not ours</question>
    <Notes>ignored</Notes>
    <Image>orase/brasov.png</Image>
    <Bonus> 20 </Bonus>
    <Time>+15</Time>
    <Answers>
      <Answer correct="true">Brașov</Answer>
      <Answer correct="false">Iași</Answer>
    </Answers>
  </record>
</quiz>)",
                                4, images);
    ASSERT_TRUE(r.Succeeded()) << r.error;
    ASSERT_TRUE(r.questions);
    ASSERT_EQ(r.questions->size(), 1u);
    const Question& q = r.questions->front();
    EXPECT_EQ(q.question, "Ce oraș se află la poalele Tâmpei?");
    EXPECT_EQ(q.image, "Images/orase/brasov.png");
    // One picture name leads to exactly one lookup.
    EXPECT_EQ(lookedUp, std::vector<std::string>{"Images/orase/brasov.png"});
    EXPECT_EQ(q.bonus, 20.0f);
    EXPECT_EQ(q.time, 15.0f);
    EXPECT_EQ(AsPairs(q.answers), (AnswerPairs{{"Brașov", true}, {"Iași", false}}));
}

// Records are found inside groups, inside other records and even inside an answer. Each becomes a
// question of its own, in the order in which its start tag appears.
TEST(QuestionXmlReader, FindsRecordsAtAnyDepthInDocumentOrder) {
    QuestionLoadResult r = Read(R"(<root>
  <record><Question>A</Question>
    <record><Question>B</Question></record>
  </record>
  <group><deeper><record><Question>C</Question></record></deeper></group>
  <record><Question>D</Question><Answers><Answer x="true">inside<record><Question>E</Question></record></Answer></Answers></record>
</root>)");
    ASSERT_TRUE(r.Succeeded()) << r.error;
    EXPECT_EQ(QuestionTexts(*r.questions), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    // An element's text is all the text below it, so the nested record's text counts too.
    EXPECT_EQ(r.questions->at(3).answers.at(0).answer, "insideE");
}

TEST(QuestionXmlReader, ADocumentWithoutRecordsGivesAnEmptyList) {
    QuestionLoadResult r = Read("<quiz><Record><Question>wrong case</Question></Record></quiz>");
    ASSERT_TRUE(r.Succeeded()) << r.error;
    // A list that is present but empty differs from no list: the document was read and held no
    // questions.
    ASSERT_TRUE(r.questions);
    EXPECT_TRUE(r.questions->empty());
}

TEST(QuestionXmlReader, AMissingChildKeepsTheFreshDefaults) {
    // The first record has no children whatsoever and still counts as a question.
    QuestionLoadResult r = Read("<quiz><record/><record><Question>only text</Question></record></quiz>");
    ASSERT_TRUE(r.Succeeded()) << r.error;
    ASSERT_EQ(r.questions->size(), 2u);
    for (const Question& q : *r.questions) {
        EXPECT_EQ(q.image, "");
        EXPECT_TRUE(q.answers.empty());
        EXPECT_EQ(q.bonus, 0.0f);
        EXPECT_EQ(q.time, 0.0f);
    }
    EXPECT_EQ(r.questions->at(0).question, "");
}

TEST(QuestionXmlReader, TheLastOccurrenceOfAChildWins) {
    // Only the first picture exists. The second name must clear it again instead of leaving the
    // earlier match in place.
    auto images = [](const std::string& path) { return path == "Images/first.png"; };
    QuestionLoadResult r = Read(R"(<quiz><record>
  <Question>first</Question><Question>second</Question>
  <Image>first.png</Image><Image>missing.png</Image>
  <Bonus>10</Bonus><Bonus>30</Bonus>
  <Answers><Answer c="true">one</Answer><Answer c="false">two</Answer></Answers>
  <Answers><Answer c="false">three</Answer></Answers>
</record></quiz>)",
                                4, images);
    ASSERT_TRUE(r.Succeeded()) << r.error;
    const Question& q = r.questions->front();
    EXPECT_EQ(q.question, "second");
    EXPECT_EQ(q.image, "");  // the later name finds no picture
    EXPECT_EQ(q.bonus, 30.0f);
    // A second Answers element replaces the first one's answers; it does not add to them.
    EXPECT_EQ(AsPairs(q.answers), (AnswerPairs{{"three", false}}));
}

TEST(QuestionXmlReader, EveryChildNodeOfAnswersTakesASlot) {
    // Seven nodes, seven slots: comment, answer, instruction, text, Choice, CDATA, answer. White
    // space between them takes none. A node that is not an Answer leaves an empty, incorrect slot,
    // and the true flag on Choice is not looked at.
    QuestionLoadResult r = Read(R"(<quiz><record><Answers>
    <!-- a comment -->
    <Answer ok="true">right</Answer>
    <?note not an answer?>
    stray text
    <Choice ok="true">wrong name</Choice>
    <![CDATA[raw]]>
    <Answer ok="false">wrong</Answer>
</Answers></record></quiz>)",
                                7);
    ASSERT_TRUE(r.Succeeded()) << r.error;
    EXPECT_EQ(AsPairs(r.questions->front().answers),
              (AnswerPairs{{"", false}, {"right", true}, {"", false}, {"", false}, {"", false}, {"", false}, {"wrong", false}}));
}

TEST(QuestionXmlReader, CorrectnessIsTheFirstAttributeWhateverItsName) {
    struct Case {
        const char* attributes;
        bool correct;
    };
    // White space around the value and its case are ignored. The last two rows show that a second
    // attribute neither overrides the first nor gets checked, since "nonsense" there causes no
    // failure.
    const Case cases[] = {
        {R"(isCorrect="true")", true},
        {R"(x="TRUE")", true},
        {R"(right="  tRuE  ")", true},
        {"a=\"\ttrue\n\"", true},
        {R"(correct="False")", false},
        {R"(first="false" second="true")", false},
        {R"(first="true" second="nonsense")", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        QuestionLoadResult r =
            Read(std::string("<q><record><Answers><Answer ") + c.attributes + ">text</Answer></Answers></record></q>");
        ASSERT_TRUE(r.Succeeded()) << r.error;
        EXPECT_EQ(AsPairs(r.questions->front().answers), (AnswerPairs{{"text", c.correct}}));
    }
}

TEST(QuestionXmlReader, WholeNumbersAcceptTheFull32BitRangeAndWhiteSpace) {
    struct Case {
        const char* text;
        float value;
    };
    // The outer two values are the ends of the signed 32-bit range. Leading zeros are plain
    // decimal, so 007 is 7.
    const Case cases[] = {
        {"2147483647", 2147483647.0f}, {"-2147483648", -2147483648.0f}, {"\n\t 7 \r\n", 7.0f},
        {"+3", 3.0f},                  {"-0", 0.0f},                    {"007", 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QuestionLoadResult r =
            Read(std::string("<q><record><Bonus>") + c.text + "</Bonus><Time>" + c.text + "</Time></record></q>");
        ASSERT_TRUE(r.Succeeded()) << r.error;
        // A float cannot hold 2147483647 and rounds it to 2147483648. The literal in the table
        // rounds the same way, so exact comparison works.
        EXPECT_EQ(r.questions->front().bonus, c.value);
        EXPECT_EQ(r.questions->front().time, c.value);
    }
}

TEST(QuestionXmlReader, FailsOnBadNumbersAndBadAnswers) {
    // The first two lie one step outside the 32-bit range and the third would not fit 64 bits
    // either. An empty Bonus is an error, unlike an absent one, which keeps 0. For answers the
    // flag must be there and must spell true or false; "yes" and "1" are refused.
    const char* records[] = {
        "<Bonus>2147483648</Bonus>",
        "<Bonus>-2147483649</Bonus>",
        "<Bonus>99999999999999999999</Bonus>",
        "<Bonus>1.5</Bonus>",
        "<Bonus>0x10</Bonus>",
        "<Bonus>ten</Bonus>",
        "<Bonus></Bonus>",
        "<Bonus>+-1</Bonus>",
        "<Bonus>1 2</Bonus>",
        "<Time>12s</Time>",
        "<Answers><Answer>no attribute</Answer></Answers>",
        "<Answers><Answer correct=\"yes\">not a boolean</Answer></Answers>",
        "<Answers><Answer correct=\"\">empty</Answer></Answers>",
        "<Answers><Answer correct=\"1\">digit</Answer></Answers>",
    };
    for (const char* record : records) {
        SCOPED_TRACE(record);
        QuestionLoadResult r = Read(std::string("<q><record>") + record + "</record></q>");
        EXPECT_FALSE(r.Succeeded());
        // Records are counted from 0 in the message, so the single record here is record 0.
        EXPECT_NE(r.error.find("record 0"), std::string::npos) << r.error;
        // The list had already been replaced when the record was read.
        ASSERT_TRUE(r.questions);
        EXPECT_EQ(r.questions->size(), 1u);
    }
}

TEST(QuestionXmlReader, TextThatIsNotAWellFormedDocumentLeavesTheListAlone) {
    // Besides plain garbage this includes a wrongly nested end tag, a missing end tag and two root
    // elements, which XML does not allow.
    const char* texts[] = {
        "",
        "   ",
        "404 Not Found",
        "<quiz><record></quiz>",
        "<quiz><record><Question>a</Question></record>",
        "<a/><b/>",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        QuestionLoadResult r = Read(text);
        EXPECT_FALSE(r.Succeeded());
        // No list at all, so a caller can tell this apart from an empty or partly read one and
        // keep the list it has.
        EXPECT_FALSE(r.questions.has_value());
        EXPECT_NE(r.error.find("not well-formed"), std::string::npos) << r.error;
    }
}

TEST(QuestionXmlReader, AFailureKeepsTheRecordsReadSoFar) {
    TestSupport::LogCapture log;
    // The first record has five answers for four buttons, which would normally be worth a warning.
    // The second breaks off at its bonus, and the third comes after the failure.
    QuestionLoadResult r = Read(R"(<q>
  <record><Question>one</Question><Bonus>10</Bonus>
    <Answers><Answer c="true">1</Answer><Answer c="false">2</Answer><Answer c="false">3</Answer>
             <Answer c="false">4</Answer><Answer c="false">5</Answer></Answers></record>
  <record><Question>two</Question><Bonus>lots</Bonus><Time>5</Time></record>
  <record><Question>three</Question></record>
</q>)");
    EXPECT_FALSE(r.Succeeded());
    EXPECT_NE(r.error.find("record 1"), std::string::npos) << r.error;
    ASSERT_TRUE(r.questions);
    // There are three entries although reading stopped in the second: every record gets its place
    // in the list before its fields are read. The third therefore stays at its defaults.
    ASSERT_EQ(r.questions->size(), 3u);
    EXPECT_EQ(r.questions->at(0).question, "one");
    EXPECT_EQ(r.questions->at(0).bonus, 10.0f);
    EXPECT_EQ(r.questions->at(1).question, "two");  // read before the bad bonus
    EXPECT_EQ(r.questions->at(1).time, 0.0f);       // after it, never read
    EXPECT_EQ(r.questions->at(2).question, "");
    // The document was not read to its end, so no summary warning.
    EXPECT_FALSE(log.Contains("more answers than"));
}

TEST(QuestionXmlReader, WarnsAboutVideosWithTheQuestionReadSoFar) {
    TestSupport::LogCapture log;
    // Children are handled in order, so the warning quotes the question text known when the video
    // is met. The first record quotes the text before the video and not "later", the second has
    // none yet and quotes an empty text. Empty video elements do not warn.
    QuestionLoadResult r = Read(R"(<q>
  <record><Question>Cine cântă?</Question><Video>clip.mp4</Video><Question>later</Question></record>
  <record><Video>first.mp4</Video><Question>after the video</Question></record>
  <record><Question>no video</Question><Video></Video><Video/></record>
</q>)");
    ASSERT_TRUE(r.Succeeded()) << r.error;
    const std::string prefix =
        "You have imported a question that contains a video while using a mobile platform. "
        "Videos are not supported on mobile platforms. The question is '";
    std::vector<std::string> warnings;
    for (const auto& line : log.Lines()) {
        // Other log levels are left out, so the comparison below covers the warnings alone, in
        // order.
        if (line.level == LogLevel::Warning) warnings.push_back(line.text);
    }
    EXPECT_EQ(warnings, (std::vector<std::string>{prefix + "Cine cântă?'", prefix + "'"}));
}

TEST(QuestionXmlReader, WarnsOnceAboutAnswersBeyondTheButtons) {
    // Builds one record with the given number of incorrect answers, a0, a1 and so on.
    auto answers = [](int count) {
        std::string xml = "<record><Answers>";
        for (int i = 0; i < count; ++i) xml += "<Answer c=\"false\">a" + std::to_string(i) + "</Answer>";
        return xml + "</Answers></record>";
    };
    {
        // Each block has its own capture, so its count starts at zero.
        TestSupport::LogCapture log;
        QuestionLoadResult r = Read("<q>" + answers(5) + answers(3) + "</q>", 4);
        ASSERT_TRUE(r.Succeeded()) << r.error;
        EXPECT_EQ(r.questions->at(0).answers.size(), 5u);  // every answer is kept
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_EQ(log.Lines().back().text,
                  "Some of the questions in the Xml file have more answers than the maximum number of Answer "
                  "Objects you have in the game. Increase the number of Answer Objects to 5 to accomodate the "
                  "extra answers. Read more about it in the documentation file.");
    }
    {
        TestSupport::LogCapture log;
        // One warning for the whole document, naming the largest need: 7, neither the first excess
        // of 5 nor the last of 6.
        ASSERT_TRUE(Read("<q>" + answers(5) + answers(7) + answers(6) + "</q>", 4).Succeeded());
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("Increase the number of Answer Objects to 7 to"));
    }
    {
        // Positions count every child node, but only an Answer standing beyond the buttons warns.
        TestSupport::LogCapture log;
        // With two buttons the answer at position 2 needs a third one, so the advice is 3. The two
        // comments after it do not raise that to 5.
        ASSERT_TRUE(Read("<q><record><Answers><!--0--><!--1--><Answer c=\"true\">at 2</Answer><!--3--><!--4-->"
                         "</Answers></record></q>",
                         2)
                        .Succeeded());
        EXPECT_TRUE(log.Contains("Increase the number of Answer Objects to 3 to"));
    }
    {
        TestSupport::LogCapture log;
        // Four answers fit the four buttons exactly, and the five comments take slots without
        // being answers, so there is nothing to warn about.
        ASSERT_TRUE(Read("<q>" + answers(4) + "<record><Answers><!--c--><!--c--><!--c--><!--c--><!--c-->"
                         "</Answers></record></q>",
                         4)
                        .Succeeded());
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    }
}

TEST(QuestionXmlReader, PictureNamesThatLeaveThePicturesFolderGiveNoPicture) {
    // Covers the forms that can point elsewhere: a parent step at the start or further in, an
    // absolute path, a colon as in a drive or a URL, and backslashes.
    const char* unsafe[] = {
        "..",
        "../secret.png",
        "animals/../../save.json",
        "/etc/passwd",
        "C:pictures.png",
        "c:/Windows/win.ini",
        "http://example.com/cat.png",
        "file:cat.png",
        "animals\\cat.png",
        "..\\..\\cat.png",
    };
    for (const char* name : unsafe) {
        SCOPED_TRACE(name);
        TestSupport::LogCapture log;
        int lookups = 0;
        // The lookup would say yes to whatever it is asked, so an empty picture can come only from
        // the name being refused beforehand. The count of 0 below confirms that it was not
        // consulted.
        QuestionLoadResult r = Read(std::string("<q><record><Image>") + name + "</Image></record></q>", 4,
                                    [&](const std::string&) { return ++lookups, true; });
        // A refused name costs the question its picture and logs one warning, but the load goes
        // on.
        ASSERT_TRUE(r.Succeeded()) << r.error;
        EXPECT_EQ(r.questions->front().image, "");
        EXPECT_EQ(lookups, 0);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
}

TEST(QuestionXmlReader, PictureNamesInsideTheFolderAreLookedUp) {
    // Dots are a problem only when a whole path part is "..", so "cat..png" and "..." are ordinary
    // names. Folders, spaces and letters beyond ASCII pass through unchanged.
    const char* safe[] = {"cat.png", "animals/cat.png", "cat..png", "...", "Pisică mare.png"};
    for (const char* name : safe) {
        SCOPED_TRACE(name);
        TestSupport::LogCapture log;
        std::string asked;
        // Remembers the path asked for and then reports the picture as found.
        QuestionLoadResult r = Read(std::string("<q><record><Image>") + name + "</Image></record></q>", 4,
                                    [&](const std::string& path) { return asked = path, true; });
        ASSERT_TRUE(r.Succeeded()) << r.error;
        EXPECT_EQ(asked, std::string("Images/") + name);
        EXPECT_EQ(r.questions->front().image, std::string("Images/") + name);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    }
    // A picture that is not among the resources is no error, and no picture.
    TestSupport::LogCapture log;
    QuestionLoadResult r =
        Read("<q><record><Image>gone.png</Image></record></q>", 4, [](const std::string&) { return false; });
    ASSERT_TRUE(r.Succeeded()) << r.error;
    EXPECT_EQ(r.questions->front().image, "");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// A downloaded file may nest as deep as it likes; the reader accepts 256
// levels, which no question file comes near, and fails the load beyond
// them, through the same error as a file that is not well-formed.
TEST(QuestionXmlReader, NestingBeyond256LevelsFailsTheLoadAndNothingCrashes) {
    // Wraps the inner text in the given number of opening and closing tags under a single root,
    // which is itself the first level.
    auto nested = [](int levels, const std::string& open, const std::string& close, const std::string& inside) {
        std::string xml = "<questions>";
        for (int i = 0; i < levels; ++i) xml += open;
        xml += inside;
        for (int i = 0; i < levels; ++i) xml += close;
        return xml + "</questions>";
    };
    struct Case {
        const char* name;
        std::string xml;
        int questions;  // -1: the load fails
    };
    // In the plain rows the root, 253 n elements, the record and its Question make 1 + 253 + 1 + 1
    // = 256, the deepest element still accepted; one more n makes 257 and fails. The first row is
    // far beyond the limit, deep enough to exhaust the stack of a parser that calls itself for
    // each level.
    const Case cases[] = {
        {"200,000 plain levels", nested(200000, "<n>", "</n>", "<record><Question>deep</Question></record>"), -1},
        {"records in questions, 256 levels", nested(127, "<record><Question>", "</Question></record>", "x"), 127},
        {"records in questions, 258 levels", nested(128, "<record><Question>", "</Question></record>", "x"), -1},
        {"plain levels, the question at 256", nested(253, "<n>", "</n>", "<record><Question>deep</Question></record>"), 1},
        {"plain levels, the question at 257", nested(254, "<n>", "</n>", "<record><Question>deep</Question></record>"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestionLoadResult r = Read(c.xml);
        if (c.questions < 0) {
            EXPECT_FALSE(r.Succeeded());
            EXPECT_NE(r.error.find("deeper than 256"), std::string::npos) << r.error;
            // As with text that is not well-formed, no list comes back, not even an empty one.
            EXPECT_FALSE(r.questions);
        } else {
            ASSERT_TRUE(r.Succeeded()) << r.error;
            ASSERT_EQ(r.questions->size(), size_t(c.questions));
            // A question's text includes everything below it, so the outermost and the innermost
            // record both read as "x".
            EXPECT_EQ(r.questions->back().question, r.questions->front().question);
        }
    }
}

TEST(QuestionXmlReader, AChildsTextBeyond64KiBFailsTheLoad) {
    // Exactly at the limit, which must still be accepted; the count is in bytes, and q takes one.
    const std::string atCap(QuestionXmlReader::kMaxTextBytes, 'q');
    QuestionLoadResult fits = Read("<q><record><Question>" + atCap + "</Question></record></q>");
    ASSERT_TRUE(fits.Succeeded()) << fits.error;
    EXPECT_EQ(fits.questions->front().question, atCap);
    // One byte more, and it sits in a child element. This shows that the limit applies to the
    // gathered text and to answers as well as questions.
    QuestionLoadResult over = Read("<q><record><Answers><Answer c=\"true\">" + atCap + "<b>!</b></Answer></Answers></record></q>");
    EXPECT_FALSE(over.Succeeded());
    EXPECT_NE(over.error.find("longer than 65536 bytes"), std::string::npos) << over.error;
}

TEST(QuestionXmlReader, EntitiesFromADoctypeAreNeverExpanded) {
    // One entity names a file on disk and the other a run of characters. Both references must come
    // through as they were written, so neither file contents nor repeated text can get into a
    // question, and the document still loads.
    QuestionLoadResult r = Read(R"(<?xml version="1.0"?>
<!DOCTYPE q [<!ENTITY secret SYSTEM "file:///etc/hostname"><!ENTITY big "xxxxxxxxxx">]>
<q><record><Question>&secret;&big;</Question></record></q>)");
    ASSERT_TRUE(r.Succeeded()) << r.error;
    EXPECT_EQ(r.questions->front().question, "&secret;&big;");
}
