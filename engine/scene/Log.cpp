#include "engine/scene/Log.h"

#include <cstdio>
#include <vector>

namespace engine {

namespace {
struct Entry {
    int id;
    Log::Listener fn;
    bool removed = false;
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
    struct Guard {
        Guard() { g_inListener = true; }
        ~Guard() { g_inListener = false; }
    } guard;
    const std::string msg(message);
    const std::string stack(stackText);
    // By index: a listener may remove itself (or others) while it runs.
    auto& listeners = Listeners();
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        if (listeners[i].removed) continue;
        try {
            listeners[i].fn(msg, stack, type);
        } catch (...) {
            // A failing listener must not silence the log for everyone else.
        }
    }
    std::erase_if(listeners, [](const Entry& e) { return e.removed; });
}

int Log::AddListener(Listener listener) {
    Listeners().push_back({g_nextId, std::move(listener), false});
    return g_nextId++;
}

void Log::RemoveListener(int id) {
    auto& v = Listeners();
    // Removed while listeners run: the running one must stay alive until the pass ends.
    if (g_inListener) {
        for (auto& e : v)
            if (e.id == id) e.removed = true;
        return;
    }
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->id == id) {
            v.erase(it);
            return;
        }
}

void Log::ClearListeners() { Listeners().clear(); }
void Log::SetEcho(bool echo) { g_echo = echo; }

}  // namespace engine
