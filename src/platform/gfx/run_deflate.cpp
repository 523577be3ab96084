#include "platform/gfx/run_deflate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace {

constexpr int symbols = 286;       // literals, end of block, lengths
constexpr int end_of_block = 256;  // whose symbol ends a block
constexpr int longest_code = 15;
constexpr int length_symbols = 19;  // the alphabet that codes the code lengths
constexpr int longest_length_code = 7;
constexpr int longest_run = 258;

constexpr int length_base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int length_extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

// Each run length's symbol (less 257) and the value of its extra bits.
struct LengthSymbol {
  uint8_t index = 0, extra_value = 0;
};
constexpr std::array<LengthSymbol, longest_run + 1> length_symbol = [] {
  std::array<LengthSymbol, longest_run + 1> t{};
  for (int length = 3; length <= longest_run; ++length) {
    int i = 28;
    while (length_base[i] > length) --i;
    t[length] = {uint8_t(i), uint8_t(length - length_base[i])};
  }
  return t;
}();

// Deflate's bits go out least significant first, but its Huffman codes are
// defined most significant bit first: each code is stored reversed.
uint32_t reversed(uint32_t code, int bits) {
  uint32_t r = 0;
  for (int i = 0; i < bits; ++i) r |= ((code >> i) & 1u) << (bits - 1 - i);
  return r;
}

// Bits gathered in a word and stored four bytes at a time into room made
// beforehand for the worst case.
class BitSink {
 public:
  explicit BitSink(uint8_t* at) : at_(at) {}
  void put(uint32_t bits, int length) {
    word_ |= uint64_t(bits) << count_;
    count_ += length;
    if (count_ >= 32) {
      std::memcpy(at_, &word_, 8);  // little-endian: the low bytes first
      at_ += 4;
      word_ >>= 32;
      count_ -= 32;
    }
  }
  // Pads to a byte and stores what is left; returns the end.
  uint8_t* finish() {
    std::memcpy(at_, &word_, 8);
    return at_ + (count_ + 7) / 8;
  }

 private:
  uint8_t* at_;
  uint64_t word_ = 0;
  int count_ = 0;
};

// Huffman code lengths for `n` symbols of counts `count`, none longer than
// `longest`. Where the tree would grow too deep the counts are halved
// (keeping every used symbol) and the tree made again: a screen's rarest
// bytes lose a bit or two, nothing more. A single used symbol gets a partner
// so that the code is complete, as inflaters want.
void code_lengths(const uint32_t* count, int n, int longest, uint8_t* lengths) {
  std::array<uint32_t, symbols> weight{};
  std::array<int, symbols> used{};
  int m = 0;
  for (int i = 0; i < n; ++i) {
    weight[i] = count[i];
    if (count[i]) used[m++] = i;
  }
  std::fill(lengths, lengths + n, 0);
  if (m < 2) {
    const int only = m ? used[0] : 0;
    lengths[only] = 1;
    lengths[only == 0 ? 1 : 0] = 1;
    return;
  }
  // Nodes 0..m-1 are the leaves in rising weight, m.. the joins in the
  // order made, which is rising weight too: two queues give the two
  // lightest each time.
  std::array<uint32_t, 2 * symbols> node_weight{};
  std::array<int, 2 * symbols> parent{};
  std::array<int, 2 * symbols> depth{};
  for (;;) {
    std::sort(used.begin(), used.begin() + m,
              [&](int a, int b) { return weight[a] != weight[b] ? weight[a] < weight[b] : a < b; });
    for (int i = 0; i < m; ++i) node_weight[i] = weight[used[i]];
    int leaf = 0, join = m, made = m;
    auto lightest = [&] {
      if (leaf < m && (join == made || node_weight[leaf] <= node_weight[join])) return leaf++;
      return join++;
    };
    while (made < 2 * m - 1) {
      const int a = lightest(), b = lightest();
      node_weight[made] = node_weight[a] + node_weight[b];
      parent[a] = parent[b] = made;
      ++made;
    }
    depth[made - 1] = 0;
    int deepest = 0;
    for (int i = made - 2; i >= 0; --i) {
      depth[i] = depth[parent[i]] + 1;
      if (i < m) deepest = std::max(deepest, depth[i]);
    }
    if (deepest <= longest) {
      for (int i = 0; i < m; ++i) lengths[used[i]] = uint8_t(depth[i]);
      return;
    }
    for (int i = 0; i < m; ++i) weight[used[i]] = (weight[used[i]] + 1) / 2;
  }
}

// Canonical codes for the lengths, stored reversed, ready to put.
void canonical_codes(const uint8_t* lengths, int n, uint32_t* codes) {
  std::array<int, longest_code + 2> per_length{};
  for (int i = 0; i < n; ++i) ++per_length[lengths[i]];
  per_length[0] = 0;
  std::array<uint32_t, longest_code + 2> next{};
  uint32_t code = 0;
  for (int bits = 1; bits <= longest_code; ++bits) {
    code = (code + uint32_t(per_length[bits - 1])) << 1;
    next[bits] = code;
  }
  for (int i = 0; i < n; ++i) codes[i] = lengths[i] ? reversed(next[lengths[i]]++, lengths[i]) : 0;
}

// How many bytes from `p` (at most `most`) equal `byte`.
size_t run_length(const uint8_t* p, size_t most, uint8_t byte) {
  const uint64_t all = 0x0101010101010101ull * byte;
  size_t n = 0;
  while (n + 8 <= most) {
    uint64_t w;
    std::memcpy(&w, p + n, 8);
    const uint64_t diff = w ^ all;
    if (diff) return n + size_t(__builtin_ctzll(diff) / 8);
    n += 8;
  }
  while (n < most && p[n] == byte) ++n;
  return n;
}

// The code lengths as the header sends them: runs of a length and of
// zeros shortened by the three repeat symbols (16, 17, 18).
struct LengthToken {
  uint8_t symbol, extra_value, extra_bits;
};

int length_tokens(const uint8_t* lengths, int n, LengthToken* out, uint32_t* counts) {
  int t = 0;
  auto put = [&](uint8_t symbol, uint8_t value, uint8_t bits) {
    out[t++] = {symbol, value, bits};
    ++counts[symbol];
  };
  for (int i = 0; i < n;) {
    const uint8_t v = lengths[i];
    int run = 1;
    while (i + run < n && lengths[i + run] == v) ++run;
    i += run;
    if (v == 0) {
      for (; run >= 11; run -= std::min(run, 138)) put(18, uint8_t(std::min(run, 138) - 11), 7);
      if (run >= 3) {
        put(17, uint8_t(run - 3), 3);
        run = 0;
      }
    } else {
      put(v, 0, 0);
      --run;
      for (; run >= 3; run -= std::min(run, 6)) put(16, uint8_t(std::min(run, 6) - 3), 2);
    }
    while (run-- > 0) put(v, 0, 0);
  }
  return t;
}

}  // namespace

size_t deflate_runs_room(size_t size) {
  // At worst every byte a literal of the longest code; the header (287
  // lengths of at most 14 bits each, and its own 74 bits: 513 bytes), the
  // block's end, the stored block and the sink's last whole word.
  return (size * longest_code + 7) / 8 + 1024;
}

size_t deflate_runs(const uint8_t* data, size_t size, bool last, uint8_t* out, uint16_t* tokens) {
  // First pass: the bytes as tokens (a literal, or 256 + a run's length),
  // counted by symbol.
  std::array<uint32_t, symbols> counts{};
  size_t t = 0;
  for (size_t i = 0; i < size;) {
    const uint8_t byte = data[i++];
    tokens[t++] = byte;
    ++counts[byte];
    if (i == size || data[i] != byte) continue;  // most literals stand alone
    size_t run = run_length(data + i, size - i, byte);
    i += run;
    while (run >= 3) {
      // A run's last piece is kept at three or more, as a match must be.
      size_t piece = run > longest_run ? longest_run : run;
      if (run > longest_run && run - longest_run < 3) piece = run - 3;
      tokens[t++] = uint16_t(256 + piece);
      ++counts[257 + length_symbol[piece].index];
      run -= piece;
    }
    for (; run > 0; --run) {
      tokens[t++] = byte;
      ++counts[byte];
    }
  }
  counts[end_of_block] = 1;

  std::array<uint8_t, symbols> lengths{};
  code_lengths(counts.data(), symbols, longest_code, lengths.data());
  std::array<uint32_t, symbols> codes{};
  canonical_codes(lengths.data(), symbols, codes.data());
  int sent = symbols;
  while (lengths[sent - 1] == 0) --sent;

  // The code lengths of the literals and lengths, then of the one
  // distance (1, the byte before), itself one bit long.
  std::array<uint8_t, symbols + 1> all_lengths{};
  std::copy(lengths.begin(), lengths.begin() + sent, all_lengths.begin());
  all_lengths[sent] = 1;
  std::array<LengthToken, symbols + 1> header{};
  std::array<uint32_t, length_symbols> header_counts{};
  const int header_tokens =
      length_tokens(all_lengths.data(), sent + 1, header.data(), header_counts.data());
  std::array<uint8_t, length_symbols> header_lengths{};
  code_lengths(header_counts.data(), length_symbols, longest_length_code, header_lengths.data());
  std::array<uint32_t, length_symbols> header_codes{};
  canonical_codes(header_lengths.data(), length_symbols, header_codes.data());
  static constexpr int order[length_symbols] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                11, 4,  12, 3, 13, 2, 14, 1, 15};
  int header_sent = length_symbols;
  while (header_sent > 4 && header_lengths[order[header_sent - 1]] == 0) --header_sent;

  BitSink sink(out);
  sink.put(last ? 0b101 : 0b100, 3);  // final or not; codes of its own
  sink.put(uint32_t(sent - 257), 5);
  sink.put(0, 5);  // one distance code
  sink.put(uint32_t(header_sent - 4), 4);
  for (int i = 0; i < header_sent; ++i) sink.put(header_lengths[order[i]], 3);
  for (int i = 0; i < header_tokens; ++i) {
    const LengthToken& h = header[i];
    sink.put(header_codes[h.symbol], header_lengths[h.symbol]);
    if (h.extra_bits) sink.put(h.extra_value, h.extra_bits);
  }

  // Second pass: the tokens in those codes. A run is its length's code,
  // its extra bits and the distance's one zero bit, put at once.
  std::array<uint32_t, longest_run + 1> run_bits{};
  std::array<uint8_t, longest_run + 1> run_size{};
  for (int length = 3; length <= longest_run; ++length) {
    const LengthSymbol s = length_symbol[length];
    const int symbol = 257 + s.index;
    if (!lengths[symbol]) continue;
    run_bits[length] = codes[symbol] | uint32_t(s.extra_value) << lengths[symbol];
    run_size[length] = uint8_t(lengths[symbol] + length_extra[s.index] + 1);
  }
  // Every token's bits and their number, literals first, then runs.
  std::array<uint32_t, 256 + longest_run + 1> token_bits{};
  std::array<uint8_t, 256 + longest_run + 1> token_size{};
  for (int i = 0; i < 256; ++i) token_bits[i] = codes[i], token_size[i] = lengths[i];
  for (int i = 0; i <= longest_run; ++i)
    token_bits[256 + i] = run_bits[i], token_size[256 + i] = run_size[i];
  for (size_t i = 0; i < t; ++i) sink.put(token_bits[tokens[i]], token_size[tokens[i]]);
  sink.put(codes[end_of_block], lengths[end_of_block]);
  if (last) return size_t(sink.finish() - out);
  sink.put(0b000, 3);  // a stored block, not final, then its empty length
  uint8_t* end = sink.finish();
  const uint8_t empty[4] = {0x00, 0x00, 0xff, 0xff};
  std::memcpy(end, empty, 4);
  return size_t(end + 4 - out);
}
