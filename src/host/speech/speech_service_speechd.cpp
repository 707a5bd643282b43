// The speech service on Linux: speech-dispatcher through libspeechd, and the screen reader's flag on the
// accessibility bus through libdbus.
#include <dbus/dbus.h>
#include <libspeechd.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>

#include "host/speech/speech_service.h"

namespace host::speech_service {

namespace {

// How long the session bus and the accessibility bus may take to answer: both answer at once when they run.
constexpr int bus_answer_timeout_ms = 500;

struct BusConnectionCloser {
    void operator()(DBusConnection* bus) const {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
    }
};
struct MessageUnref {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using BusConnectionPtr = std::unique_ptr<DBusConnection, BusConnectionCloser>;
using MessagePtr = std::unique_ptr<DBusMessage, MessageUnref>;

// A call on the bus, answered within the timeout or not at all.
MessagePtr call(DBusConnection& bus, DBusMessage& message) {
    DBusError error;
    dbus_error_init(&error);
    MessagePtr reply(dbus_connection_send_with_reply_and_block(&bus, &message, bus_answer_timeout_ms, &error));
    dbus_error_free(&error);
    return reply;
}

// The session bus, from DBUS_SESSION_BUS_ADDRESS or the user's runtime folder. A private connection of its own,
// registered with a Hello of bounded wait (libdbus' own registration would wait for its default 25 s); never one
// that starts a bus.
BusConnectionPtr open_session_bus() {
    std::string address;
    if (const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS"); named != nullptr && *named != '\0') {
        address = named;
    } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0') {
        address = std::string("unix:path=") + runtime + "/bus";
    } else {
        return nullptr;
    }
    if (address.rfind("autolaunch:", 0) == 0) return nullptr;
    DBusError error;
    dbus_error_init(&error);
    BusConnectionPtr bus(dbus_connection_open_private(address.c_str(), &error));
    dbus_error_free(&error);
    if (!bus) return nullptr;
    dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);
    const MessagePtr hello(
        dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello"));
    if (!hello || !call(*bus, *hello)) return nullptr;
    return bus;
}

}  // namespace

void begin_worker_thread() {
    // Writing to a service that went away raises SIGPIPE in the writing thread, which would end the program;
    // blocked here, the write fails instead and the worker tells the fault.
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
}

void end_worker_thread() {}

std::optional<bool> desktop_screen_reader_runs() {
    const BusConnectionPtr bus = open_session_bus();
    if (!bus) return std::nullopt;
    const MessagePtr get(
        dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", DBUS_INTERFACE_PROPERTIES, "Get"));
    if (!get) return std::nullopt;
    // A desktop without a running accessibility bus has no screen reader: asking must not start one.
    dbus_message_set_auto_start(get.get(), FALSE);
    const char* interface = "org.a11y.Status";
    const char* property = "ScreenReaderEnabled";
    if (!dbus_message_append_args(get.get(), DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property,
                                  DBUS_TYPE_INVALID)) {
        return std::nullopt;
    }
    const MessagePtr reply = call(*bus, *get);
    if (!reply) return std::nullopt;
    DBusMessageIter iter;
    DBusMessageIter variant;
    if (!dbus_message_iter_init(reply.get(), &iter) || dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_VARIANT) {
        return std::nullopt;
    }
    dbus_message_iter_recurse(&iter, &variant);
    if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_BOOLEAN) return std::nullopt;
    dbus_bool_t enabled = FALSE;
    dbus_message_iter_get_basic(&variant, &enabled);
    return enabled != FALSE;
}

struct Connection {
    SPDConnection* service = nullptr;
};

void ConnectionCloser::operator()(Connection* connection) const {
    spd_close(connection->service);
    delete connection;
}

ConnectionPtr connect(int rate, std::string& error) {
    char* reason = nullptr;
    // The address libspeechd's clients share (SPEECHD_ADDRESS, else the user's socket), starting the service
    // when it is not running, as a desktop's other speaking programs do.
    SPDConnection* service = spd_open2("velmirath", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &reason);
    if (service == nullptr) {
        error =
            std::string("cannot connect to speech-dispatcher") + (reason != nullptr ? std::string(": ") + reason : "");
        std::free(reason);
        return nullptr;
    }
    std::free(reason);
    ConnectionPtr connection(new Connection{service});
    if (rate != 0 && spd_set_voice_rate(service, rate) != 0) {
        error = "speech-dispatcher refuses the rate";
        return nullptr;
    }
    return connection;
}

bool speak(Connection& connection, const std::string& text, bool interrupts, std::string& error) {
    // A text of nothing is not a message to the service; as an interruption it still cuts off what is said.
    if ((interrupts && spd_cancel(connection.service) != 0) ||
        (!text.empty() && spd_say(connection.service, SPD_TEXT, text.c_str()) < 0)) {
        error = "speech-dispatcher no longer takes messages";
        return false;
    }
    return true;
}

}  // namespace host::speech_service
