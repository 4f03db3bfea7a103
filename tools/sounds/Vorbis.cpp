/*
 * Encodes a mono buffer with libvorbis and writes it as an Ogg file. Samples pass through the
 * analysis state into blocks, then packets, then pages, and the pages go to disk. The three header
 * packets must come before any audio, and the end of input must be signalled before the last
 * flush.
 */
#include "Vorbis.h"

#include <algorithm>
#include <fstream>

#include <vorbis/vorbisenc.h>

namespace fr::synth {

bool writeOgg(const std::filesystem::path& path, const Samples& samples, float quality) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A fixed serial number: the same sound makes the same file on every build.
    ogg_stream_init(&stream, 1);
    ogg_page page;
    // The page points into memory owned by the stream, so it is written before the next page is
    // requested.
    auto writePage = [&] {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    ogg_packet id, comments, books;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &books);
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &books);
    while (ogg_stream_flush(&stream, &page)) writePage();

    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is requested here because the bitrate manager hands them out below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) writePage();
            }
        }
    };
    constexpr size_t kChunk = 4096;
    for (size_t at = 0; at < samples.size(); at += kChunk) {
        // The last chunk may be shorter: 10000 samples go in as 4096, 4096 and 1808.
        const size_t n = std::min(kChunk, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&dsp, int(n));
        for (size_t i = 0; i < n; ++i) buffer[0][i] = samples[at + i];
        vorbis_analysis_wrote(&dsp, int(n));
        drain();
    }
    // Zero samples marks the end of input, which releases the remaining blocks for the final
    // drain.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page)) writePage();

    // Released in reverse order of dependence; info goes last because the encoder state refers to
    // it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Stream errors stick, so this also reports a write that failed earlier.
    return bool(out.flush());
}

}  // namespace fr::synth
