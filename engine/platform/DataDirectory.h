#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Where the game keeps its saves and local records: the user's data folder or an explicit one.
class DataDirectory {
public:
    // An explicit folder, as given by the app's --data-dir option.
    explicit DataDirectory(std::filesystem::path directory);

    // $XDG_DATA_HOME/dronegame/ when that is an absolute path, else ~/.local/share/dronegame/.
    static DataDirectory FromEnvironment();

    const std::filesystem::path& Path() const { return directory; }

    // Makes the folder when missing, readable and writable by the user alone (its parents as usual).
    // Throws std::runtime_error naming the folder when it cannot be made.
    void Create() const;

    // The path of a file inside the folder; creates the folder on first use.
    std::filesystem::path FilePath(std::string_view fileName) const;

private:
    std::filesystem::path directory;
};

}  // namespace engine
