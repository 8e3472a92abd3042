/*
 * Keeps a name-to-function table of pictures that registration fills and lookups read, with
 * repeated names set aside in a second list.
 */
#include "Registry.h"

#include <map>

namespace art {
namespace {

struct Table {
    std::map<std::string, DrawFunction> pictures;
    std::vector<std::string> duplicates;
};

// Built on first use, so registrations from other files' static constants find it.
Table& Pictures() {
    static Table table;
    return table;
}

}  // namespace

bool RegisterPicture(const std::string& name, DrawFunction draw) {
    Table& table = Pictures();
    // emplace leaves an existing entry alone, so the first function registered under a name wins
    // and a later one is dropped, with only its name noted.
    if (!table.pictures.emplace(name, std::move(draw)).second) table.duplicates.push_back(name);
    return true;
}

const DrawFunction* FindPicture(const std::string& name) {
    const Table& table = Pictures();
    auto it = table.pictures.find(name);
    return it == table.pictures.end() ? nullptr : &it->second;
}

std::vector<std::string> PictureNames() {
    std::vector<std::string> names;
    for (const auto& entry : Pictures().pictures) names.push_back(entry.first);
    return names;
}

std::vector<std::string> DuplicatePictureNames() { return Pictures().duplicates; }

}  // namespace art
