'use strict';
// Integrated loudness (ITU-R BS.1770: K-weighting, 400 ms blocks, absolute and relative gates) and
// the filters the sounds are shaped with.

// A biquad from the usual cookbook formulas, run over a copy of x.
function biquad(x, { b0, b1, b2, a1, a2 }) {
  const y = new Float32Array(x.length);
  let x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (let i = 0; i < x.length; i++) {
    const v = b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1; x1 = x[i]; y2 = y1; y1 = v; y[i] = v;
  }
  return y;
}
function highPassCoeffs(f0, q, rate) {
  const w = (2 * Math.PI * f0) / rate, c = Math.cos(w), al = Math.sin(w) / (2 * q), a0 = 1 + al;
  return { b0: (1 + c) / 2 / a0, b1: -(1 + c) / a0, b2: (1 + c) / 2 / a0, a1: (-2 * c) / a0, a2: (1 - al) / a0 };
}
function highShelfCoeffs(f0, gainDb, q, rate) {
  const A = Math.pow(10, gainDb / 40), w = (2 * Math.PI * f0) / rate, c = Math.cos(w), al = Math.sin(w) / (2 * q);
  const s = 2 * Math.sqrt(A) * al, a0 = A + 1 - (A - 1) * c + s;
  return {
    b0: (A * (A + 1 + (A - 1) * c + s)) / a0, b1: (-2 * A * (A - 1 + (A + 1) * c)) / a0, b2: (A * (A + 1 + (A - 1) * c - s)) / a0,
    a1: (2 * (A - 1 - (A + 1) * c)) / a0, a2: (A + 1 - (A - 1) * c - s) / a0,
  };
}
const highPass = (x, f0, rate, q = 0.7071) => biquad(x, highPassCoeffs(f0, q, rate));

// Loudness in LUFS; a clip shorter than one block is measured as one block.
function lufs(x, rate) {
  const k = biquad(biquad(x, highShelfCoeffs(1681.97, 4.0, 0.7072, rate)), highPassCoeffs(38.135, 0.5003, rate));
  const block = Math.round(0.4 * rate), hop = Math.round(0.1 * rate);
  const powers = [];
  const power = (from, to) => { let s = 0; for (let i = from; i < to; i++) s += k[i] * k[i]; return s / Math.max(1, to - from); };
  if (k.length <= block) powers.push(power(0, k.length));
  else for (let o = 0; o + block <= k.length; o += hop) powers.push(power(o, o + block));
  const loud = (p) => -0.691 + 10 * Math.log10(p);
  const mean = (ps) => ps.reduce((a, p) => a + p, 0) / ps.length;
  const above = powers.filter((p) => p > 0 && loud(p) > -70);
  if (!above.length) return -Infinity;
  const gate = loud(mean(above)) - 10;
  const kept = above.filter((p) => loud(p) > gate);
  return loud(mean(kept));
}

module.exports = { lufs, highPass };
