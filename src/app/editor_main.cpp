/*
 * Launches the map editor with the content folder's maps as its project.
 */
#include "app/launcher.h"

int main(int argc, char** argv) {
    return redoubt::Launch(argc, argv, {.editor = true, .projectFolder = REDOUBT_CONTENT_DIR "/maps"});
}
