// The speech service on Windows: SAPI's voice, and the screen reader's flag of the system's parameters.
#include <windows.h>
// SAPI's header needs Windows' types declared before it.
#include <sapi.h>

#include <cstdio>
#include <string>

#include "host/speech/speech_service.h"

namespace host::speech_service {

namespace {

// SAPI's rates run from -10 to 10, the host's from -100 to 100.
constexpr int host_rate_steps_per_sapi_step = 10;

std::string hresult_text(HRESULT result) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(result));
    return text;
}

std::wstring wide_text(const std::string& text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int wide_size = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wide_size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), wide_size);
    return wide;
}

}  // namespace

void begin_worker_thread() { CoInitializeEx(nullptr, COINIT_MULTITHREADED); }

void end_worker_thread() { CoUninitialize(); }

std::optional<bool> desktop_screen_reader_runs() {
    BOOL runs = FALSE;
    if (!SystemParametersInfoW(SPI_GETSCREENREADER, 0, &runs, 0)) return std::nullopt;
    return runs != FALSE;
}

struct Connection {
    ISpVoice* voice = nullptr;
};

void ConnectionCloser::operator()(Connection* connection) const {
    connection->voice->Release();
    delete connection;
}

ConnectionPtr connect(int rate, std::string& error) {
    ISpVoice* voice = nullptr;
    const HRESULT created =
        CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, reinterpret_cast<void**>(&voice));
    if (FAILED(created) || voice == nullptr) {
        error = "no SAPI voice (" + hresult_text(created) + ")";
        return nullptr;
    }
    ConnectionPtr connection(new Connection{voice});
    // A voice object without a voice (Wine has none) fails here rather than at every message.
    ISpObjectToken* token = nullptr;
    const HRESULT found = voice->GetVoice(&token);
    if (FAILED(found) || token == nullptr) {
        error = "no SAPI voice is installed (" + hresult_text(found) + ")";
        return nullptr;
    }
    token->Release();
    if (rate != 0) voice->SetRate(rate / host_rate_steps_per_sapi_step);
    return connection;
}

bool speak(Connection& connection, const std::string& text, bool interrupts, std::string& error) {
    const std::wstring wide = wide_text(text);
    const DWORD flags = SPF_ASYNC | SPF_IS_NOT_XML | (interrupts ? SPF_PURGEBEFORESPEAK : 0);
    // Speaking nothing with the purge flag cuts off what is said.
    const HRESULT spoken = connection.voice->Speak(wide.c_str(), flags, nullptr);
    if (FAILED(spoken)) {
        error = "the SAPI voice refuses to speak (" + hresult_text(spoken) + ")";
        return false;
    }
    return true;
}

}  // namespace host::speech_service
