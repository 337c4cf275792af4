/*
 * Runs the game with the content folder that the build sets, and returns its exit code.
 */
#include "app/launcher.h"

int main(int argc, char** argv) {
    return redoubt::Launch(argc, argv, {.contentFolder = REDOUBT_CONTENT_DIR});
}
