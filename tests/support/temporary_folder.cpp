/*
 * Makes the folder under the system's temporary directory on construction and deletes it on
 * destruction.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace redoubt {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "redoubt-XXXXXX";
    if (!mkdtemp(name.data())) Fail("cannot make the folder {}", name);
    // By now mkdtemp has replaced the X's inside name itself.
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error) Log::Warning("cannot remove {}: {}", path.string(), error.message());
}

}  // namespace redoubt
