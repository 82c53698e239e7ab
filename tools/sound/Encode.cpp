/*
 * Turns float sample buffers into complete WAV or Ogg Vorbis files held in memory, and stores such
 * bytes on disk. The WAV path writes its header and 16-bit samples by hand, while the Ogg path
 * feeds libvorbis in chunks and collects the finished pages. An empty string from the Ogg path
 * means the input was rejected or the encoder could not be set up. The disk step leaves a file
 * alone when its content already matches, so repeatable encoder output matters.
 */
#include "Encode.hpp"

#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace zt::sound {

namespace {
// Shifting puts the low byte first whatever the host's byte order, as RIFF requires: 36 becomes 24
// 00 00 00 in hex.
void put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(std::string& s, uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}
// Clamping first keeps the result within int16_t; 0.5 scales to 16383.5 and rounds to 16384, and
// -1 gives -32767.
int16_t pcm(float x) { return static_cast<int16_t>(std::lround(std::clamp(x, -1.f, 1.f) * 32767)); }
}  // namespace

std::string wav_bytes(const Buf& b) {
  std::string s;
  const uint32_t data = static_cast<uint32_t>(b.size() * 2);
  s += "RIFF";
  // Counts all bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data chunk
  // header, then the samples.
  put32(s, 36 + data);
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, 1);  // PCM
  put16(s, 1);  // mono
  put32(s, SR);
  put32(s, SR * 2);
  put16(s, 2);
  put16(s, 16);
  s += "data";
  put32(s, data);
  for (float x : b) put16(s, static_cast<uint16_t>(pcm(x)));
  return s;
}

namespace {
// Encodes one or two channels of equal length.
std::string encode(const std::vector<const Buf*>& ch, float quality) {
  std::string out;
  const int channels = static_cast<int>(ch.size());
  const size_t len = ch[0]->size();
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, SR, quality) != 0) {
    vorbis_info_clear(&vi);
    return out;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "zt_soundgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x5a54);  // a fixed serial keeps the bytes repeatable
  ogg_packet h, hc, hcode;
  vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
  ogg_stream_packetin(&os, &h);
  ogg_stream_packetin(&os, &hc);
  ogg_stream_packetin(&os, &hcode);
  ogg_page og;
  // The page points into memory owned by the stream, so it is copied before the next libogg call.
  auto page = [&] {
    out.append(reinterpret_cast<const char*>(og.header), static_cast<size_t>(og.header_len));
    out.append(reinterpret_cast<const char*>(og.body), static_cast<size_t>(og.body_len));
  };
  while (ogg_stream_flush(&os, &og)) page();

  // Must run after every vorbis_analysis_wrote; it loops until the encoder needs more input.
  auto drain = [&] {
    ogg_packet op;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) page();
      }
    }
  };
  const size_t step = 4096;
  for (size_t at = 0; at < len; at += step) {
    // The last chunk may be short: 10000 samples go in as 4096, 4096 and 1808.
    const size_t n = std::min(step, len - at);
    float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
    for (int c = 0; c < channels; ++c)
      for (size_t i = 0; i < n; ++i) buf[c][i] = std::clamp((*ch[static_cast<size_t>(c)])[at + i], -1.f, 1.f);
    vorbis_analysis_wrote(&vd, static_cast<int>(n));
    drain();
  }
  // A zero count marks the end of the stream, releasing the last blocks; the flush then emits a
  // partly filled page.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &og)) page();

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}
}  // namespace

std::string ogg_bytes(const Buf& b, float quality) { return b.empty() ? std::string() : encode({&b}, quality); }
std::string ogg_bytes(const Stereo& s, float quality) {
  // encode takes its length from the first channel, so a shorter second one would be read past its
  // end.
  return s.l.empty() || s.l.size() != s.r.size() ? std::string() : encode({&s.l, &s.r}, quality);
}

Write write_if_changed(const std::filesystem::path& path, const std::string& bytes) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      if (old.str() == bytes) return Write::Same;
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ostringstream tag;
  // Process and thread ids keep concurrent writers apart, and staying in the target's directory
  // lets rename replace it in one step.
  tag << ".tmp" << ::getpid() << "_" << std::this_thread::get_id();
  std::filesystem::path tmp = path;
  tmp += tag.str();
  {
    std::ofstream f(tmp, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test makes errors from flushing buffered data count as failures.
    f.close();
    if (!f) {
      std::filesystem::remove(tmp, ec);
      return Write::Failed;
    }
  }
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return Write::Failed;
  }
  return Write::Written;
}

}  // namespace zt::sound
