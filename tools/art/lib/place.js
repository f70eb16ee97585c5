'use strict';
// Placement of hidden objects on a level picture. Picture pixels are layer units; a placement is
// stored the way the catalogue wants it: x, y of the centre relative to the picture centre, y up.

// Half extent of a w x h box turned by r degrees.
function halfExtent(w, h, r) {
  const a = (Math.abs(r) * Math.PI) / 180;
  const c = Math.abs(Math.cos(a)), s = Math.abs(Math.sin(a));
  return { x: (w * c + h * s) / 2, y: (w * s + h * c) / 2 };
}

// The layer with its full safe rectangle: the recipe gives the sides; the top ends `clearance`
// below the HUD strip and the bottom `clearance` above the bar.
function withSafeArea(layer) {
  const safe = { ...layer.safe, top: layer.hud + layer.clearance, bottom: layer.height - layer.bar - layer.clearance };
  return { ...layer, safe };
}

// Whether a thing centred at (px, py), size wide and turned rot degrees, reaches under the HUD
// strip or the bar.
function underBarOrHud(layer, px, py, size, rot) {
  const e = halfExtent(size, size, rot);
  return py - e.y < layer.hud || py + e.y > layer.height - layer.bar;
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

// Problems of a level's placements: off the safe area, overlapping, too small or big, turned too far.
function checkItems(items, layer, minSize = layer.objectSize[0], maxTurn = layer.maxRotation) {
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
    if (b.it.w > layer.objectSize[1] || b.it.h > layer.objectSize[1]) problems.push(`${label} is larger than ${layer.objectSize[1]}`);
    if (Math.abs(b.it.r) > maxTurn) problems.push(`${label} is turned ${b.it.r} degrees`);
    if (b.left < safe.left || b.right > safe.right || b.top < safe.top || b.bottom > safe.bottom) {
      problems.push(`${label} leaves the safe area`);
    }
  }
  for (let i = 0; i < boxes.length; i++) {
    for (let j = i + 1; j < boxes.length; j++) {
      const a = boxes[i], b = boxes[j];
      // The upright boxes round the turned squares: apart on either axis is apart.
      if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) {
        problems.push(`${a.it.name} and ${b.it.name} overlap`);
      }
    }
  }
  return problems;
}

module.exports = { halfExtent, withSafeArea, underBarOrHud, itemFor, checkItems };
