/*
 * Bakes one audio clip from score files: the sources are read into a score, mixed down to a stereo
 * track and written through libsndfile. A failure at any stage arrives in main as an exception and
 * becomes exit code 1, while wrong usage gives 2.
 */
#include <fmt/format.h>
#include <sndfile.h>

#include <memory>

#include "mixdown.h"
#include "score_reader.h"

namespace redoubt {
namespace {

void WriteClip(const std::string& path, const Track& track) {
    const int format = path.ends_with(".ogg") ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SF_INFO info{.samplerate = sampleRate, .channels = 2, .format = format};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    if (!file) throw std::runtime_error(fmt::format("cannot write {}: {}", path, sf_strerror(nullptr)));
    double quality = 0.6;
    // This has to come before the first frames are written, since the Vorbis encoder starts with
    // them.
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The Vorbis encoder takes stack in proportion to what it is given at once.
    constexpr sf_count_t piece = 4096;
    bool written = true;
    for (sf_count_t at = 0; at < std::ssize(track) && written; at += piece) {
        const sf_count_t count = std::min(piece, std::ssize(track) - at);
        written = sf_writef_float(file.get(), track[at].data(), count) == count;
    }
    // Closing writes out what is still buffered, so its result counts too. After release() the
    // pointer no longer closes the file a second time; after a failed write it still does.
    if (!written || sf_close(file.release()) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace
}  // namespace redoubt

int main(int argc, char** argv) {
    using namespace redoubt;
    if (argc < 3) {
        fmt::print(stderr, "usage: redoubt-bake-audio CLIP.wav|CLIP.ogg SOURCE...\n");
        return 2;
    }
    try {
        WriteClip(argv[1], MixDown(ReadScore(std::vector<std::string>(argv + 2, argv + argc))));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
