#pragma once
// After a run: is the settings database in the data folder whole? It must
// exist, open through the engine's store without being moved aside as
// broken, and pass SQLite's full integrity check.

#include <string>

namespace sim {

class SettingsCheck {
public:
    // True when the database is intact; otherwise `problem` says why.
    static bool Run(const std::string& dataDir, std::string& problem);
};

}  // namespace sim
