/*
 * Decodes an LZSS stream whose literals and match lengths are coded with an adaptive Huffman tree,
 * and whose match positions use a fixed prefix table. The entry point reads the length, resets
 * tree and window, then takes one symbol at a time, emitting a byte or copying a match from the
 * ring buffer. Each decoded symbol updates the tree at once, so the tree stays in step with the
 * encoder's only if no symbol is skipped or reordered. All helpers share one State, including its
 * bit buffer.
 */
#include "lzh_reference.h"

namespace vis::bench {

namespace {

// Must be a power of two, since ring positions wrap with & (N - 1).
constexpr int N = 4096;
constexpr int F = 60;
constexpr int THRESHOLD = 2;
// 256 literals plus 58 match lengths (3 to 60) make 314 symbols, so the tree has 627 nodes and its
// root is node 626.
constexpr int N_CHAR = 256 - THRESHOLD + F;
constexpr int T = N_CHAR * 2 - 1;
constexpr int R = T - 1;
constexpr unsigned MAX_FREQ = 0x8000;

struct State {
  const TReferenceIo *io;
  unsigned short getbuf;
  int getlen;
  unsigned char text_buf[N];
  unsigned short freq[T + 1];
  // Entries below T hold the parents of nodes; entry T + c holds the leaf of symbol c.
  unsigned short prnt[T + N_CHAR];
  unsigned short son[T];
  unsigned char d_code[256];
  unsigned char d_len[256];
};

int InByte(State *s) {
  const int c = s->io->GetC(s->io->Context);
  // Past the end the input reads as zeros, so a short stream still decodes until the length is
  // reached.
  return c < 0 ? 0 : c;
}

int GetBit(State *s) {
  while (s->getlen <= 8) {
    // Valid bits sit at the top of getbuf. With 3 left, the new byte shifts by 5 and lands right
    // below them.
    s->getbuf |= static_cast<unsigned short>(InByte(s) << (8 - s->getlen));
    s->getlen += 8;
  }
  const int i = s->getbuf;
  s->getbuf = static_cast<unsigned short>(s->getbuf << 1);
  s->getlen--;
  return (i >> 15) & 1;
}

int GetByte(State *s) {
  while (s->getlen <= 8) {
    s->getbuf |= static_cast<unsigned short>(InByte(s) << (8 - s->getlen));
    s->getlen += 8;
  }
  const int i = s->getbuf;
  s->getbuf = static_cast<unsigned short>(s->getbuf << 8);
  s->getlen -= 8;
  return (i >> 8) & 0xFF;
}

// Spreads 64 upper position values over all 256 leading bytes: a code of n bits fills 2^(8 - n)
// entries. Value 0 takes entries 0 to 31 with length 3, value 1 entries 32 to 47 with length 4.
void MakeTables(State *s) {
  static const int lengths[] = {3, 4, 5, 6, 7, 8};
  static const int values[] = {1, 3, 8, 12, 24, 16};
  int index = 0, upper = 0;
  for (int run = 0; run < 6; run++)
    for (int v = 0; v < values[run]; v++, upper++)
      for (int n = 0; n < (1 << (8 - lengths[run])); n++, index++) {
        s->d_code[index] = static_cast<unsigned char>(upper);
        s->d_len[index] = static_cast<unsigned char>(lengths[run]);
      }
}

void StartHuff(State *s) {
  int i, j;
  for (i = 0; i < N_CHAR; i++) {
    s->freq[i] = 1;
    s->son[i] = static_cast<unsigned short>(i + T);
    s->prnt[i + T] = static_cast<unsigned short>(i);
  }
  i = 0;
  j = N_CHAR;
  while (j <= R) {
    s->freq[j] = static_cast<unsigned short>(s->freq[i] + s->freq[i + 1]);
    s->son[j] = static_cast<unsigned short>(i);
    s->prnt[i] = s->prnt[i + 1] = static_cast<unsigned short>(j);
    i += 2;
    j++;
  }
  // A sentinel above any real frequency, which stops the scan in Update at the root.
  s->freq[T] = 0xffff;
  // Parent 0 ends the climb in Update; node 0 is always a leaf, so it is no real parent.
  s->prnt[R] = 0;
}

void Reconst(State *s) {
  int i, j, k;
  unsigned f, l;
  j = 0;
  for (i = 0; i < T; i++) {
    if (s->son[i] >= T) {
      // Rounding up keeps every leaf's frequency at 1 or more.
      s->freq[j] = static_cast<unsigned short>((s->freq[i] + 1) / 2);
      s->son[j] = s->son[i];
      j++;
    }
  }
  for (i = 0, j = N_CHAR; j < T; i += 2, j++) {
    k = i + 1;
    f = s->freq[j] = static_cast<unsigned short>(s->freq[i] + s->freq[k]);
    // Finds the slot that keeps frequencies ascending. The sum is no smaller than either child, so
    // the slot lies above both and the pair's index stays valid.
    for (k = j - 1; k >= 0 && f < s->freq[k]; k--)
      ;
    k++;
    l = static_cast<unsigned>(j - k);
    for (unsigned m = l; m > 0; m--) {
      s->freq[k + m] = s->freq[k + m - 1];
      s->son[k + m] = s->son[k + m - 1];
    }
    s->freq[k] = static_cast<unsigned short>(f);
    s->son[k] = static_cast<unsigned short>(i);
  }
  for (i = 0; i < T; i++) {
    if ((k = s->son[i]) >= T)
      s->prnt[k] = static_cast<unsigned short>(i);
    else
      s->prnt[k] = s->prnt[k + 1] = static_cast<unsigned short>(i);
  }
}

void Update(State *s, int c) {
  int i, j, l;
  unsigned k;
  // The root gains 1 per symbol from 314, so the first rebuild comes after 32454 symbols.
  if (s->freq[R] == MAX_FREQ)
    Reconst(s);
  c = s->prnt[c + T];
  do {
    k = ++s->freq[c];
    if (k > s->freq[l = c + 1]) {
      // Finds the last node with a smaller frequency to swap with. Raising the first of 1, 1, 1, 2
      // to 2 swaps it with the third, and the order holds.
      while (k > s->freq[++l])
        ;
      l--;
      s->freq[c] = s->freq[l];
      s->freq[l] = static_cast<unsigned short>(k);
      i = s->son[c];
      s->prnt[i] = static_cast<unsigned short>(l);
      if (i < T)
        s->prnt[i + 1] = static_cast<unsigned short>(l);
      j = s->son[l];
      s->son[l] = static_cast<unsigned short>(i);
      s->prnt[j] = static_cast<unsigned short>(c);
      if (j < T)
        s->prnt[j + 1] = static_cast<unsigned short>(c);
      s->son[c] = static_cast<unsigned short>(j);
      c = l;
    }
  } while ((c = s->prnt[c]) != 0);
}

int DecodeChar(State *s) {
  unsigned c = s->son[R];
  while (c < T) {
    // Siblings are adjacent, so the bit picks one by adding 0 or 1. Values from T up are leaves.
    c += static_cast<unsigned>(GetBit(s));
    c = s->son[c];
  }
  c -= T;
  Update(s, static_cast<int>(c));
  return static_cast<int>(c);
}

int DecodePosition(State *s) {
  unsigned i = static_cast<unsigned>(GetByte(s));
  const unsigned c = static_cast<unsigned>(s->d_code[i]) << 6;
  // A position takes its prefix length plus 6 bits, and 8 are already read. For byte 32 the table
  // gives value 1 and length 4; two more bits 1, 1 make 64 + 3 = 67.
  int j = s->d_len[i] - 2;
  while (j--)
    i = (i << 1) + static_cast<unsigned>(GetBit(s));
  return static_cast<int>(c | (i & 0x3f));
}

} // namespace

void ReferenceLzhDecode(const TReferenceIo &io) {
  // One state per thread, so parallel decodes do not disturb each other.
  static thread_local State state;
  State *s = &state;
  s->io = &io;
  s->getbuf = 0;
  s->getlen = 0;
  MakeTables(s);
  long textsize = 0;
  for (int b = 0; b < 4; b++)
    textsize |= static_cast<long>(InByte(s)) << (8 * b);
  // Restores the sign of the 32-bit length where long is wider, so the test below catches negative
  // values.
  textsize = static_cast<int>(static_cast<unsigned>(textsize));
  if (textsize <= 0)
    return;
  StartHuff(s);
  for (int i = 0; i < N - F; i++)
    s->text_buf[i] = ' ';
  for (int i = N - F; i < N; i++)
    s->text_buf[i] = 0;
  int r = N - F;
  for (long count = 0; count < textsize;) {
    int c = DecodeChar(s);
    if (c < 256) {
      io.PutC(c, io.Context);
      s->text_buf[r++] = static_cast<unsigned char>(c);
      r &= (N - 1);
      count++;
    } else {
      const int i = (r - DecodePosition(s) - 1) & (N - 1);
      // Symbol 256 means length 3 and 313 means 60.
      const int j = c - 255 + THRESHOLD;
      for (int k = 0; k < j; k++) {
        // Reading byte by byte lets a match overlap its own output: position 0 repeats the last
        // byte.
        c = s->text_buf[(i + k) & (N - 1)];
        io.PutC(c, io.Context);
        s->text_buf[r++] = static_cast<unsigned char>(c);
        r &= (N - 1);
        count++;
      }
    }
  }
}

} // namespace vis::bench
