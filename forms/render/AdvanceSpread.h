#pragma once
// How a run of text is made exactly as wide as its place when the drawing font is wider or narrower
// than the font it was laid out with: the difference is shared among the characters' advances.

// Adds `extra` (positive: wider, negative: narrower) to the `count` advances so that they sum to their
// old total plus `extra`. A wider run gets an even share on each character. A narrower one takes from
// each character in proportion to its own advance, so that a space or a full stop keeps its share of
// the run and words never run together; an `extra` beyond the whole width leaves every advance at 0.
void SpreadExtraWidth(int* advances, int count, int extra);
