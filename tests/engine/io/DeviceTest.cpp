/*
 * Checks how the device layer settles on a language and which addresses it agrees to open. The
 * language tests steer it from two sides, the locale variables of the environment and an explicit
 * override that goes first. That override is static state, so the fixture resets it after each
 * test to keep one test from deciding the next. The address tests read the outcome from a recorder
 * and a log capture.
 */
#include "engine/io/Device.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/ScopedEnv.h"

namespace {

using Engine::Device;
using Engine::LogLevel;

class DeviceTest : public ::testing::Test {
protected:
    void TearDown() override { Device::SetLanguageOverride(""); }
};

TEST_F(DeviceTest, LanguageComesFromTheSystemLocale) {
    // These three outrank LANG in the usual locale lookup, so a value inherited from the
    // developer's shell would otherwise decide the result.
    TestSupport::ScopedEnv language("LANGUAGE", nullptr);
    TestSupport::ScopedEnv all("LC_ALL", nullptr);
    TestSupport::ScopedEnv messages("LC_MESSAGES", nullptr);
    TestSupport::ScopedEnv lang("LANG", "ro_RO.UTF-8");
    EXPECT_EQ(Device::Language(), "ro");
    EXPECT_EQ(Device::LanguageCode(), 29);
    lang.Set("es_ES.UTF-8");
    EXPECT_EQ(Device::LanguageCode(), 34);
    // The "C" locale names no language, so English is expected as the fallback.
    lang.Set("C");
    EXPECT_EQ(Device::Language(), "en");
}

TEST_F(DeviceTest, OverrideReplacesTheSystemLanguage) {
    // Letter case and region are dropped, so "RO" and "ro-RO" both end as "ro" with 29. A
    // well-formed but unlisted "xx" stays the language while its code becomes Unknown.
    struct Case {
        const char* given;
        const char* language;
        int code;
    } cases[] = {
        {"ro", "ro", 29}, {"RO", "ro", 29}, {"ro-RO", "ro", 29}, {"es_ES", "es", 34},
        {"en", "en", 10}, {"pt", "pt", 28}, {"xx", "xx", Device::Unknown},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.given);
        Device::SetLanguageOverride(c.given);
        EXPECT_EQ(Device::Language(), c.language);
        EXPECT_EQ(Device::LanguageCode(), c.code);
    }
}

TEST_F(DeviceTest, OverrideThatIsNoLanguageIsIgnored) {
    // A valid override comes first, so the rejected one can be seen to leave it standing.
    Device::SetLanguageOverride("es");
    TestSupport::LogCapture log;
    Device::SetLanguageOverride("spanish");
    EXPECT_EQ(Device::Language(), "es");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "spanish"));
}

TEST_F(DeviceTest, OtherLanguagesGetACodeOfTheirOwn) {
    // Only Romanian and Spanish pick their own quiz; everything else must not.
    for (const char* code : {"pt", "fr", "de", "it", "hu", "zh", "qq", ""}) {
        SCOPED_TRACE(code);
        EXPECT_NE(Device::LanguageCodeFor(code), 29);
        EXPECT_NE(Device::LanguageCodeFor(code), 34);
    }
    EXPECT_EQ(Device::LanguageCodeFor("mo"), 29);
}

TEST(DeviceOpenURL, WebAddressesAreOpened) {
    Engine::UrlRecorder recorder;
    EXPECT_TRUE(Device::OpenURL("https://example.com/privacy"));
    EXPECT_TRUE(Device::OpenURL("HTTP://example.com"));
    EXPECT_EQ(recorder.Count(), 2);
    EXPECT_EQ(recorder.Last(), "HTTP://example.com");
}

TEST(DeviceOpenURL, AnythingElseIsRefusedWithAWarning) {
    Engine::UrlRecorder recorder;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "http://",
                            "https:///path", "https://example.com/a b", "https://example.com/\n--x",
                            "example.com", ""}) {
        SCOPED_TRACE(url);
        // A fresh capture per address keeps an earlier round's warning from satisfying this one.
        TestSupport::LogCapture log;
        EXPECT_FALSE(Device::OpenURL(url));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "only http and https"));
    }
    EXPECT_EQ(recorder.Count(), 0);
}

}  // namespace
