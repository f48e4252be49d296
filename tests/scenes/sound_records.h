// The sounds of a stats file, in the order they started.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

// Picks the started sounds out of the stats text by searching for fixed strings instead of parsing
// the JSON, so it depends on the writer's exact spacing and key order; soundsNamed then narrows
// that list by exact name and keeps its order.
struct SoundRecord {
    double t;
    std::string sound;
};

inline std::vector<SoundRecord> soundRecords(const std::string& json) {
    std::vector<SoundRecord> records;
    size_t at = json.find("\"sounds\"");
    while (at != std::string::npos) {
        at = json.find("{ \"t\": ", at);
        if (at == std::string::npos) break;
        SoundRecord record;
        // The 7 is the length of the matched opening, which puts strtod on the number's first
        // character.
        record.t = std::strtod(json.c_str() + at + 7, nullptr);
        size_t open = json.find("\"sound\": \"", at);
        if (open == std::string::npos) break;
        open += 10;
        record.sound = json.substr(open, json.find('"', open) - open);
        records.push_back(record);
        at = open;
    }
    return records;
}

inline std::vector<SoundRecord> soundsNamed(const std::vector<SoundRecord>& all,
                                            const std::string& name) {
    std::vector<SoundRecord> named;
    for (const SoundRecord& record : all) {
        if (record.sound == name) named.push_back(record);
    }
    return named;
}
