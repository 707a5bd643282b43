// The host's voice against a real libspeechd connection to the tests' small speech service: what arrives, in
// which order, and that no fault of the service holds up the caller.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "file_text.h"
#include "host/speech/speech.h"
#include "host/speech/speech_text.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using host::Speech;
using host::SpeechSettings;
using host::SpeechStart;
using test_files::lines_of;

// How long a test waits for what it expects to arrive; only a fault takes this long.
constexpr auto arrival_limit = 5s;
// How long a test waits before holding that something did not arrive: a working service has it in milliseconds.
constexpr auto absence_wait = 300ms;

// Standard error of this process, sent to a file while the object lives.
class StderrCapture {
public:
    explicit StderrCapture(fs::path path) : path_(std::move(path)), saved_(flushed_stderr_copy()) {
        FILE* file = std::fopen(path_.c_str(), "w");
        dup2(fileno(file), STDERR_FILENO);
        std::fclose(file);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    ~StderrCapture() { restore(); }

    // The lines written so far; standard error is the process's own again.
    std::vector<std::string> lines() {
        restore();
        return lines_of(path_);
    }

private:
    static int flushed_stderr_copy() {
        std::fflush(stderr);
        return dup(STDERR_FILENO);
    }

    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }

    fs::path path_;
    int saved_ = -1;
};

// tests/tools/ssip_server.py on a socket of the test's own, named to libspeechd by SPEECHD_ADDRESS.
class SpeechService : public testing::Test {
protected:
    void SetUp() override {
        if (std::system("python3 -c pass >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "python3 runs the tests' speech service";
        folder_ = test_files::fresh_test_folder();
        // A socket's path has room for about a hundred bytes, too few for the build folder's.
        std::string socket_folder = (fs::temp_directory_path() / "velmirath-speech-XXXXXX").string();
        ASSERT_NE(mkdtemp(socket_folder.data()), nullptr);
        socket_folder_ = socket_folder;
        socket_ = socket_folder_ / "speechd.sock";
        setenv("SPEECHD_ADDRESS", ("unix_socket:" + socket_.string()).c_str(), 1);
        unsetenv("VELMIRATH_SCREEN_READER");
    }

    void TearDown() override {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
            server_ = -1;
        }
        if (!socket_folder_.empty()) fs::remove_all(socket_folder_);
    }

    // Starts the service in a mode ("answer", "silent", "die-after N") and waits until it listens.
    void start_service(const std::vector<std::string>& mode = {"answer"}) {
        std::vector<std::string> arguments = {"python3",
                                              std::string(VELMIRATH_SOURCE_DIR) + "/tests/tools/ssip_server.py",
                                              socket_.string(), log().string(), "--mode"};
        arguments.insert(arguments.end(), mode.begin(), mode.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        ASSERT_EQ(posix_spawnp(&server_, "python3", nullptr, nullptr, argv.data(), environ), 0);
        const auto started = std::chrono::steady_clock::now();
        while (!fs::exists(socket_)) {
            ASSERT_LT(std::chrono::steady_clock::now() - started, arrival_limit) << "the speech service never listened";
            std::this_thread::sleep_for(10ms);
        }
    }

    fs::path log() const { return folder_ / "service.log"; }
    fs::path stderr_file() const { return folder_ / "stderr.txt"; }

    // The service's log once it holds at least this many lines (or after the arrival limit, as it is).
    std::vector<std::string> log_with(std::size_t count) const {
        return test_files::lines_once_there(log(), count, arrival_limit);
    }

    // The log's lines of messages and cancels, without the rate.
    std::vector<std::string> speech_with(std::size_t count) const {
        std::vector<std::string> lines;
        const auto started = std::chrono::steady_clock::now();
        for (;;) {
            lines.clear();
            for (const std::string& line : lines_of(log())) {
                if (line.rfind("rate ", 0) != 0) lines.push_back(line);
            }
            if (lines.size() >= count || std::chrono::steady_clock::now() - started > arrival_limit) return lines;
            std::this_thread::sleep_for(10ms);
        }
    }

    fs::path folder_;
    fs::path socket_folder_;
    fs::path socket_;
    pid_t server_ = -1;
};

using Lines = std::vector<std::string>;

TEST_F(SpeechService, MessagesArriveInTheOrderSaid) {
    start_service();
    StderrCapture errors(stderr_file());
    {
        Speech speech(SpeechSettings{SpeechStart::On, 0});
        EXPECT_TRUE(speech.is_on());
        for (const char* text : {"To which world?", "1 Home\n2 The metal world", "Redo from start"})
            speech.say(text, false);
        EXPECT_EQ(speech_with(3),
                  (Lines{"speak To which world?", "speak 1 Home\\n2 The metal world", "speak Redo from start"}));
    }
    EXPECT_EQ(errors.lines(), Lines{});
}

TEST_F(SpeechService, AnInterruptingSaySendsACancelBeforeItsText) {
    start_service();
    Speech speech(SpeechSettings{SpeechStart::On, 0});
    speech.say("The house", false);
    ASSERT_EQ(speech_with(1), Lines{"speak The house"});
    speech.say("The well", true);
    speech.say("Examine the well", false);
    EXPECT_EQ(speech_with(4), (Lines{"speak The house", "cancel", "speak The well", "speak Examine the well"}));
}

TEST_F(SpeechService, SwitchingOffSpeaksSpeechOffAndNothingAfter) {
    start_service();
    Speech speech(SpeechSettings{SpeechStart::On, 0});
    speech.say("The house", false);
    ASSERT_EQ(speech_with(1), Lines{"speak The house"});
    speech.switch_on(false);
    EXPECT_FALSE(speech.is_on());
    speech.say("The well", false);
    speech.say("The portal", true);
    std::this_thread::sleep_for(absence_wait);
    EXPECT_EQ(speech_with(3), (Lines{"speak The house", "cancel", "speak Speech off"}));
}

TEST_F(SpeechService, StartingOffSaysNothingUntilSwitchedOn) {
    start_service();
    Speech speech(SpeechSettings{SpeechStart::Off, 0});
    EXPECT_FALSE(speech.is_on());
    speech.say("The house", false);
    std::this_thread::sleep_for(absence_wait);
    EXPECT_EQ(lines_of(log()), Lines{});
    speech.switch_on(true);
    EXPECT_TRUE(speech.is_on());
    speech.say("The well", false);
    EXPECT_EQ(speech_with(3), (Lines{"cancel", "speak Speech on", "speak The well"}));
}

TEST_F(SpeechService, TheRateArrivesBeforeTheFirstMessageWithinItsRange) {
    struct Case {
        int rate;
        const char* arrives;  // nullptr: the service keeps its own rate
    };
    for (const Case c : {Case{40, "rate 40"}, Case{-100, "rate -100"}, Case{250, "rate 100"}, Case{0, nullptr}}) {
        TearDown();
        SetUp();
        start_service();
        {
            Speech speech(SpeechSettings{SpeechStart::On, c.rate});
            speech.say("The house", false);
            const Lines expected = c.arrives ? Lines{c.arrives, "speak The house"} : Lines{"speak The house"};
            EXPECT_EQ(log_with(expected.size()), expected) << "rate " << c.rate;
        }
    }
}

TEST_F(SpeechService, InvalidUtf8IsMendedBeforeItIsSent) {
    start_service();
    Speech speech(SpeechSettings{SpeechStart::On, 0});
    speech.say("caf\xC3\xA9 \xC3(\xFF)\r\nend", false);
    speech.say(std::string_view("nul\0byte", 8), false);
    EXPECT_EQ(speech_with(2), (Lines{"speak caf\xC3\xA9 \xEF\xBF\xBD(\xEF\xBF\xBD)\\nend", "speak nul byte"}));
}

TEST(SpeakableText, IllFormedSequencesBecomeReplacementCharactersAndLineBreaksOneKind) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string spoken;
    };
    for (const Case& c : {
             Case{"Redo from start", "Redo from start"},
             Case{"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\x8D", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\x8D"},
             Case{"a\xFF"
                  "b",
                  "a" + replacement + "b"},  // a byte that starts nothing
             Case{"a\x80\x80"
                  "b",
                  "a" + replacement + replacement + "b"},  // lone continuation bytes
             Case{"a\xC3", "a" + replacement},             // cut at the end
             Case{"a\xE2\x82"
                  "b",
                  "a" + replacement + "b"},                                  // cut short: one for the part
             Case{"\xC0\xAF", replacement + replacement},                    // overlong
             Case{"\xED\xA0\x80", replacement + replacement + replacement},  // a surrogate
             Case{"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},  // past U+10FFFF
             Case{"one\r\ntwo\rthree\nfour", "one\ntwo\nthree\nfour"},
             Case{std::string("a\0b\x1B[1m\x7F\tc", 10), "a b [1m \tc"},
         }) {
        EXPECT_EQ(host::speakable_text(c.text), c.spoken) << c.text;
    }
}

TEST_F(SpeechService, ScreenReaderStartFollowsTheDesktopsAnswer) {
    struct Case {
        const char* answer;  // VELMIRATH_SCREEN_READER
        bool on;
    };
    for (const Case c : {Case{"1", true}, Case{"0", false}}) {
        TearDown();
        SetUp();
        start_service();
        setenv("VELMIRATH_SCREEN_READER", c.answer, 1);
        Speech speech(SpeechSettings{SpeechStart::FollowScreenReader, 0});
        // Said at once, before the answer can be in: kept until it is.
        speech.say("The title", false);
        speech.say("1 Start", false);
        if (c.on) {
            EXPECT_EQ(speech_with(2), (Lines{"speak The title", "speak 1 Start"}));
            EXPECT_TRUE(speech.is_on());
        } else {
            std::this_thread::sleep_for(absence_wait);
            EXPECT_FALSE(speech.is_on());
            speech.switch_on(true);
            EXPECT_EQ(speech_with(2), (Lines{"cancel", "speak Speech on"}));
        }
    }
}

TEST_F(SpeechService, ThePlayersSwitchWinsOverTheDesktopsAnswer) {
    start_service();
    setenv("VELMIRATH_SCREEN_READER", "1", 1);
    Speech speech(SpeechSettings{SpeechStart::FollowScreenReader, 0});
    speech.switch_on(false);
    speech.say("The title", false);
    std::this_thread::sleep_for(absence_wait);
    EXPECT_FALSE(speech.is_on());
    EXPECT_EQ(speech_with(2), (Lines{"cancel", "speak Speech off"}));
}

// No service, one that accepts and never answers, one that goes away after a message: the caller's calls return
// and at most one line reaches standard error.
TEST_F(SpeechService, AFaultyServiceNeverHoldsUpTheCallerAndIsToldInOneLineAtMost) {
    struct Case {
        const char* name;
        std::vector<std::string> mode;  // empty: no service at all
        std::size_t lines;              // on standard error: exactly this many, or at most one where npos
    };
    for (const Case& c : {Case{"no service", {}, 1}, Case{"silent", {"silent"}, std::string::npos},
                          Case{"dies after a message", {"die-after", "1"}, 1}}) {
        TearDown();
        SetUp();
        if (!c.mode.empty()) start_service(c.mode);
        StderrCapture errors(stderr_file());
        auto speech = std::make_unique<Speech>(SpeechSettings{SpeechStart::On, 0});
        speech->say("The house", false);
        if (c.mode.size() == 2) {
            ASSERT_EQ(speech_with(1), Lines{"speak The house"}) << c.name;
        }
        const auto started = std::chrono::steady_clock::now();
        for (int i = 0; i < 200; ++i) speech->say("The well " + std::to_string(i), i % 7 == 0);
        speech->switch_on(false);
        speech->switch_on(true);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s) << c.name << ": the calls stalled";
        // Time for the fault to be found: the line comes once the worker meets it.
        if (c.lines == 1) {
            const auto waited = std::chrono::steady_clock::now();
            while (lines_of(stderr_file()).empty() && std::chrono::steady_clock::now() - waited < arrival_limit) {
                std::this_thread::sleep_for(10ms);
            }
        } else {
            std::this_thread::sleep_for(absence_wait);
        }
        const auto ending = std::chrono::steady_clock::now();
        speech.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - ending, 2s) << c.name << ": the destructor stalled";
        const Lines lines = errors.lines();
        if (c.lines == std::string::npos) {
            EXPECT_LE(lines.size(), 1U) << c.name;
        } else {
            EXPECT_EQ(lines.size(), c.lines) << c.name;
        }
        for (const std::string& line : lines) EXPECT_EQ(line.rfind("velmirath: ", 0), 0U) << c.name << ": " << line;
    }
}

TEST_F(SpeechService, AServiceThatStopsAnsweringIsToldOnce) {
    start_service({"silent"});
    StderrCapture errors(stderr_file());
    {
        Speech speech(SpeechSettings{SpeechStart::On, 0});
        speech.say("The house", false);
        // Past the time any working service takes to answer, the next calls find it hung.
        std::this_thread::sleep_for(3500ms);
        for (int i = 0; i < 3; ++i) speech.say("The well", false);
    }
    const Lines lines = errors.lines();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0], "velmirath: no speech: the speech service does not answer");
}

}  // namespace
