#pragma once
// A deflate encoder for a screenshot's filtered rows, several times faster
// than zlib's fastest setting on them and as small: a filtered screen is
// mostly runs of one byte (zeros where colours repeat), so runs become
// matches one byte back and everything else a literal, with no search for
// longer matches; each piece gets Huffman codes made for its own bytes.
// The output decodes with any inflater.

#include <cstddef>
#include <cstdint>

// The most deflate_runs writes for `size` bytes.
size_t deflate_runs_room(size_t size);

// Writes `data` as one block into `out` (deflate_runs_room bytes of room)
// and returns how many bytes it wrote; `scratch` holds `size` tokens on the
// way. A last piece ends the stream (its block is marked final, padded to a
// byte); any other piece ends in an empty stored block, on a byte boundary,
// as zlib's full flush does, so that pieces made apart join into one stream
// in their order.
size_t deflate_runs(const uint8_t* data, size_t size, bool last, uint8_t* out, uint16_t* scratch);
