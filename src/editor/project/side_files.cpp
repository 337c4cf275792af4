/*
 * Stores two small models as JSON in the project folder, one file each. Saving and loading go
 * through the same templates and take the path from PathOf, so both ends agree on it. The project
 * must exist before any of these calls, since the folder comes from it.
 */
#include "editor/project/side_files.h"

#include "editor/project/tile_map_data_manager.h"
#include "framework/json/json.h"
#include "framework/utils/files.h"

namespace redoubt {

// Reflection sees just the members listed here, so a new field has to be added to its list as
// well. Vec2i is described because LastRandomModel contains it.
BOOST_DESCRIBE_STRUCT(Vec2i, (), (x, y))
BOOST_DESCRIBE_STRUCT(InterProcessCommunicationModel, (), (selectMap))
BOOST_DESCRIBE_STRUCT(LastRandomModel, (), (townhallCenter, townhallDirection, paths))

namespace {

template <class Model>
std::string PathOf() {
    // The type's name is the file's name: renaming a model makes it look for another file.
    return Project().dataBaseFolder() + "/" + TypeName<Model>() + ".json";
}

template <class Model>
void Write(const Model& model) {
    StaticUtils::WriteTextFile(PathOf<Model>(), StaticUtils::JsonSerialize(model), true);
}

template <class Model>
Model Read() {
    return StaticUtils::CastJsonValue<Model>(ParseJson(StaticUtils::ReadTextFile(PathOf<Model>(), true)));
}

}  // namespace

std::string InterProcessCommunicationModel::FilePath() {
    return PathOf<InterProcessCommunicationModel>();
}

void InterProcessCommunicationModel::Save(const InterProcessCommunicationModel& model) {
    Write(model);
}

InterProcessCommunicationModel InterProcessCommunicationModel::Load() {
    return Read<InterProcessCommunicationModel>();
}

std::string LastRandomModel::FilePath() {
    return PathOf<LastRandomModel>();
}

void LastRandomModel::Save(const LastRandomModel& model) {
    Write(model);
}

LastRandomModel LastRandomModel::Load() {
    return Read<LastRandomModel>();
}

}  // namespace redoubt
