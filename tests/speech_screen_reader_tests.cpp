// The desktop's screen reader as the host's voice reads it from the accessibility bus: a session bus of the test's
// own (dbus-daemon) with an org.a11y.Bus of the test's own on it, and the tests' speech service.
#include <dbus/dbus.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "file_text.h"
#include "host/speech/speech.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_files::lines_of;

// An upper bound for waits that end as soon as the awaited thing appears, so raising it costs a
// passing test nothing. The wait below is slept in full each time, since nothing announces that a
// message will not come.
constexpr auto arrival_limit = 5s;
constexpr auto absence_wait = 300ms;

// Starts a program with its standard error dropped (the bus complains of the limits a test machine sets).
pid_t spawn(std::vector<std::string> arguments) {
    // posix_spawnp wants writable char pointers ended by a null. They point into the by-value
    // parameter's own strings, which outlive the call.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns an error number instead of setting errno. The -1 given back for a
    // failure is what TearDown takes as nothing to stop.
    return failed == 0 ? pid : -1;
}

bool wait_for_file(const fs::path& path) {
    const auto started = std::chrono::steady_clock::now();
    while (!fs::exists(path)) {
        if (std::chrono::steady_clock::now() - started > arrival_limit) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// The accessibility bus's name on the session bus, answering ScreenReaderEnabled with a fixed flag.
class AccessibilityBus {
public:
    // Failure is recorded, not thrown: failure() is then non-empty, no thread runs and questions()
    // stays 0. The connection is private because this object closes it itself, which libdbus
    // forbids for a shared one.
    AccessibilityBus(const std::string& address, bool screen_reader) : screen_reader_(screen_reader) {
        DBusError error;
        dbus_error_init(&error);
        bus_ = dbus_connection_open_private(address.c_str(), &error);
        // The order matters: a connection must be registered with the bus before it may request a
        // name. If the name already has an owner, DO_NOT_QUEUE yields another reply code with no
        // error set, and the text falls back to "no bus".
        if (bus_ == nullptr || !dbus_bus_register(bus_, &error) ||
            dbus_bus_request_name(bus_, "org.a11y.Bus", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
                DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
            failure_ = error.message != nullptr ? error.message : "no bus";
            dbus_error_free(&error);
            return;
        }
        thread_ = std::thread([this] { serve(); });
    }
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;
    // The thread uses bus_, so it is joined before the connection is closed; it sees the flag
    // within about 50 ms, the longest a read blocks. After a failed start there may be a
    // connection but no thread, hence the two separate checks.
    ~AccessibilityBus() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
        if (bus_ != nullptr) {
            dbus_connection_close(bus_);
            dbus_connection_unref(bus_);
        }
    }

    const std::string& failure() const { return failure_; }
    int questions() const { return questions_; }

private:
    void serve() {
        // Ends on the flag or once the connection is lost, when the read returns false. One read
        // can bring in several messages, so the inner loop empties the queue before blocking
        // again.
        while (!stopping_ && dbus_connection_read_write(bus_, 50)) {
            while (DBusMessage* message = dbus_connection_pop_message(bus_)) {
                if (dbus_message_is_method_call(message, DBUS_INTERFACE_PROPERTIES, "Get") &&
                    dbus_message_has_path(message, "/org/a11y/bus")) {
                    const char* interface = nullptr;
                    const char* property = nullptr;
                    // Both pointers stay null unless the arguments parse, so the strings are built
                    // only after that check. They point into the message and are valid only until
                    // its unref.
                    if (dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING,
                                              &property, DBUS_TYPE_INVALID) &&
                        std::string(interface) == "org.a11y.Status" && std::string(property) == "ScreenReaderEnabled") {
                        // Counted before the reply goes out, so a caller that has acted on the
                        // answer already finds it in questions().
                        ++questions_;
                        answer(message);
                    }
                }
                dbus_message_unref(message);
            }
        }
    }

    // Properties.Get returns a variant, so the boolean is wrapped in one, and the container must
    // be closed before sending. dbus_bool_t is 32 bits wide, so a C++ bool could not be appended
    // by address. Sending only queues the reply; the flush writes it out.
    void answer(DBusMessage* question) {
        DBusMessage* reply = dbus_message_new_method_return(question);
        DBusMessageIter iter;
        DBusMessageIter variant;
        const dbus_bool_t value = screen_reader_ ? TRUE : FALSE;
        dbus_message_iter_init_append(reply, &iter);
        dbus_message_iter_open_container(&iter, DBUS_TYPE_VARIANT, DBUS_TYPE_BOOLEAN_AS_STRING, &variant);
        dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &value);
        dbus_message_iter_close_container(&iter, &variant);
        dbus_connection_send(bus_, reply, nullptr);
        dbus_connection_flush(bus_);
        dbus_message_unref(reply);
    }

    bool screen_reader_;
    DBusConnection* bus_ = nullptr;
    std::string failure_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> questions_{0};
    std::thread thread_;
};

class DesktopScreenReader : public testing::Test {
protected:
    void SetUp() override {
        if (std::system("python3 -c pass >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "python3 runs the tests' speech service";
        std::string folder = (fs::temp_directory_path() / "velmirath-a11y-XXXXXX").string();
        // mkdtemp fills in the X's in place, so folder_ is taken from the string afterwards and
        // stays empty if this fails.
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        folder_ = folder;
        const fs::path bus_socket = folder_ / "bus";
        address_ = "unix:path=" + bus_socket.string();
        // With --nofork the spawned pid is the daemon itself, so TearDown's signal and wait reach
        // it.
        bus_daemon_ = spawn({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + address_});
        ASSERT_TRUE(wait_for_file(bus_socket)) << "the session bus never listened (is dbus-daemon installed?)";
        service_ = spawn({"python3", std::string(VELMIRATH_SOURCE_DIR) + "/tests/tools/ssip_server.py",
                          (folder_ / "speechd.sock").string(), log().string()});
        ASSERT_TRUE(wait_for_file(folder_ / "speechd.sock")) << "the speech service never listened";
        // These are process-wide and must be set before a test builds its Speech. A leftover
        // VELMIRATH_SCREEN_READER would answer in place of the bus.
        setenv("SPEECHD_ADDRESS", ("unix_socket:" + (folder_ / "speechd.sock").string()).c_str(), 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
        unsetenv("VELMIRATH_SCREEN_READER");
    }

    void TearDown() override {
        for (const pid_t pid : {service_, bus_daemon_}) {
            // Passing -1 to kill would signal every process this user may signal. TearDown also
            // runs after a skipped or failed SetUp, when either pid may still be -1.
            if (pid > 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    fs::path log() const { return folder_ / "service.log"; }

    std::vector<std::string> log_with(std::size_t count) const {
        return test_files::lines_once_there(log(), count, arrival_limit);
    }

    fs::path folder_;
    std::string address_;
    pid_t bus_daemon_ = -1;
    pid_t service_ = -1;
};

using Lines = std::vector<std::string>;

TEST_F(DesktopScreenReader, ARunningScreenReaderSwitchesSpeechOn) {
    AccessibilityBus accessibility(address_, true);
    ASSERT_EQ(accessibility.failure(), "");
    host::Speech speech(host::SpeechSettings{host::SpeechStart::FollowScreenReader, 0});
    speech.say("The title", false);
    // Waiting for the spoken line first means the answer has arrived by the time is_on() is
    // checked.
    EXPECT_EQ(log_with(1), Lines{"speak The title"});
    EXPECT_TRUE(speech.is_on());
    EXPECT_EQ(accessibility.questions(), 1);
}

TEST_F(DesktopScreenReader, NoScreenReaderOrNoAccessibilityBusLeavesSpeechOff) {
    for (const bool bus_runs : {true, false}) {
        // Lives for one round: its destructor gives up the name, so the second round finds no
        // owner for it. Speech is declared later and so goes first, while the bus still serves.
        std::optional<AccessibilityBus> accessibility;
        if (bus_runs) {
            accessibility.emplace(address_, false);
            ASSERT_EQ(accessibility->failure(), "");
        }
        host::Speech speech(host::SpeechSettings{host::SpeechStart::FollowScreenReader, 0});
        speech.say("The title", false);
        std::this_thread::sleep_for(absence_wait);
        EXPECT_FALSE(speech.is_on()) << "accessibility bus " << bus_runs;
        EXPECT_EQ(lines_of(log()), Lines{}) << "accessibility bus " << bus_runs;
        if (bus_runs) {
            // Shows that the silence followed a "false" answer and not a question that was never
            // asked.
            EXPECT_EQ(accessibility->questions(), 1);
        }
    }
}

TEST_F(DesktopScreenReader, TheEnvironmentStandsInForTheDesktop) {
    // The bus would say no while the variable says yes, so speech can only come from the variable;
    // the zero count shows the bus was not even asked.
    AccessibilityBus accessibility(address_, false);
    setenv("VELMIRATH_SCREEN_READER", "1", 1);
    host::Speech speech(host::SpeechSettings{host::SpeechStart::FollowScreenReader, 0});
    speech.say("The title", false);
    EXPECT_EQ(log_with(1), Lines{"speak The title"});
    EXPECT_EQ(accessibility.questions(), 0);
}

}  // namespace
