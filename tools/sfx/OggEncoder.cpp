/*
 * Encodes interleaved float samples into an Ogg Vorbis stream held in memory. EncodeOgg sets up
 * libvorbis, writes the header packets, then feeds the samples block by block and drains the
 * finished packets into pages after each block. Append copies every page into the result, and
 * Encoder owns the library state, so an exception releases it too.
 */
#include "OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace sfx {
namespace {

// Stream serial number: fixed, so that builds repeat byte for byte.
constexpr int kSerial = 0x504d4b41;
// Frames handed to the encoder at a time.
constexpr long kBlock = 4096;

// A page only points into memory of the ogg stream, which later calls on that stream reuse, so its
// bytes are copied at once.
void Append(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// The libvorbis state of one encoding, released however the encoding ends.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool analysing = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        // The flag is false when the encoder refuses its settings, and then only the comment and
        // the info have been set up. The info goes last because the analysis state refers to it.
        if (analysing) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would hold the same library pointers and release them a second time.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

}  // namespace

std::vector<std::uint8_t> EncodeOgg(const std::vector<float>& samples, int channels, int rate, float quality,
                                    const std::string& title) {
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, channels, rate, quality) != 0)
        throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(channels) + " channels at " +
                                 std::to_string(rate) + " Hz");
    vorbis_comment_add_tag(&e.comment, "TITLE", title.c_str());
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, kSerial);
    e.analysing = true;

    std::vector<std::uint8_t> out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentHeader);
    ogg_stream_packetin(&e.stream, &codeHeader);
    // Flushing forces out pages that are not yet full, so that the audio starts on a fresh page,
    // as Vorbis in Ogg requires.
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page) != 0) Append(out, page);

    const long frames = static_cast<long>(samples.size()) / channels;
    long done = 0;
    bool ended = false;
    while (!ended) {
        // 10000 frames go in as 4096, 4096 and 1808; the next count is 0, which announces the end.
        // Samples that do not fill a whole frame were dropped by the division above.
        const long count = std::min(kBlock, frames - done);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
            for (long i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = samples[static_cast<std::size_t>((done + i) * channels + c)];
            vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));
            done += count;
        } else {
            vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
        }
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
                ogg_stream_packetin(&e.stream, &packet);
                // Unlike the flush for the headers, this gives out a page only when enough data
                // has gathered or the stream ends. The page marked as last ends the outer loop.
                while (ogg_stream_pageout(&e.stream, &page) != 0) {
                    Append(out, page);
                    if (ogg_page_eos(&page) != 0) ended = true;
                }
            }
        }
    }
    return out;
}

}  // namespace sfx
