'use strict';
// Placement of hidden objects on a level picture. Picture pixels are layer units; a placement is
// stored the way the catalogue wants it: x, y of the centre relative to the picture centre, y up.

// Half extent of a w x h box turned by r degrees.
function halfExtent(w, h, r) {
  const a = (Math.abs(r) * Math.PI) / 180;
  const c = Math.abs(Math.cos(a)), s = Math.abs(Math.sin(a));
  return { x: (w * c + h * s) / 2, y: (w * s + h * c) / 2 };
}

// Radius of the circle that holds the box at any rotation.
function reach(size) { return (size * Math.SQRT2) / 2; }

// Places `count` square slots inside the safe rectangle (pixel space, y down) without overlap.
function makeSlots(rng, layer, count) {
  const { safe, objectSize, gap } = layer;
  for (let attempt = 0; attempt < 50; attempt++) {
    const slots = [];
    for (let tries = 0; tries < 6000 && slots.length < count; tries++) {
      const size = Math.round(rng.range(objectSize[0], objectSize[1]));
      const r = reach(size);
      const px = rng.range(safe.left + r, safe.right - r);
      const py = rng.range(safe.top + r, safe.bottom - r);
      if (slots.every((s) => Math.hypot(s.px - px, s.py - py) >= s.r + r + gap)) {
        slots.push({ px: Math.round(px), py: Math.round(py), size, r });
      }
    }
    if (slots.length === count) return slots;
  }
  throw new Error(`cannot fit ${count} slots in the safe area`);
}

// Catalogue item for an object in a slot.
function itemFor(slot, layer, name, img, rotation) {
  return {
    x: Math.round(slot.px - layer.width / 2),
    y: Math.round(layer.height / 2 - slot.py),
    w: slot.size,
    h: slot.size,
    r: Math.round(rotation),
    name,
    img,
  };
}

// Problems of a level's placements: off the safe area, overlapping, too small, turned too far.
function checkItems(items, layer, minSize = 90) {
  const problems = [];
  const { safe } = layer;
  const boxes = items.map((it) => {
    const e = halfExtent(it.w, it.h, it.r);
    const px = it.x + layer.width / 2, py = layer.height / 2 - it.y;
    return { it, px, py, e, left: px - e.x, right: px + e.x, top: py - e.y, bottom: py + e.y };
  });
  for (const b of boxes) {
    const label = `${b.it.name} at (${b.it.x}, ${b.it.y})`;
    if (b.it.w < minSize || b.it.h < minSize) problems.push(`${label} is smaller than ${minSize}`);
    if (Math.abs(b.it.r) > 30) problems.push(`${label} is turned ${b.it.r} degrees`);
    if (b.left < safe.left || b.right > safe.right || b.top < safe.top || b.bottom > safe.bottom) {
      problems.push(`${label} leaves the safe area`);
    }
  }
  for (let i = 0; i < boxes.length; i++) {
    for (let j = i + 1; j < boxes.length; j++) {
      const a = boxes[i], b = boxes[j];
      // Separating axes of two turned squares are hard to read; the holding circles are enough here.
      const d = Math.hypot(a.px - b.px, a.py - b.py);
      if (d < reach(Math.max(a.it.w, a.it.h)) + reach(Math.max(b.it.w, b.it.h))) {
        problems.push(`${a.it.name} and ${b.it.name} overlap`);
      }
    }
  }
  return problems;
}

module.exports = { halfExtent, reach, makeSlots, itemFor, checkItems };
