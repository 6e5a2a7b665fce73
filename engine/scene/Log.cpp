#include "engine/scene/Log.h"

#include <cstdio>
#include <vector>

namespace engine {

namespace {
struct Entry {
    int id;
    Log::Listener fn;
};
std::vector<Entry>& Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}
int g_nextId = 1;
bool g_echo = true;
bool g_inListener = false;
const char* Prefix(LogType t) {
    switch (t) {
        case LogType::Log: return "";
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        case LogType::Exception: return "exception: ";
    }
    return "";
}
}  // namespace

void Log::Info(std::string_view m) { Write(LogType::Log, m); }
void Log::Warning(std::string_view m) { Write(LogType::Warning, m); }
void Log::Error(std::string_view m) { Write(LogType::Error, m); }
void Log::Exception(std::string_view m) { Write(LogType::Exception, m); }

void Log::Write(LogType type, std::string_view message, std::string_view stackText) {
    if (g_echo) std::fprintf(stderr, "[orvane] %s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
    // A listener that logs must not recurse into itself.
    if (g_inListener) return;
    g_inListener = true;
    const std::string msg(message);
    const std::string stack(stackText);
    auto snapshot = Listeners();
    for (auto& e : snapshot) e.fn(msg, stack, type);
    g_inListener = false;
}

int Log::AddListener(Listener listener) {
    Listeners().push_back({g_nextId, std::move(listener)});
    return g_nextId++;
}

void Log::RemoveListener(int id) {
    auto& v = Listeners();
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->id == id) {
            v.erase(it);
            return;
        }
}

void Log::ClearListeners() { Listeners().clear(); }
void Log::SetEcho(bool echo) { g_echo = echo; }

}  // namespace engine
