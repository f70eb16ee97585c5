'use strict';
// How much of a hidden object shows through a level's foreground, from the rendered pictures: the
// object's own alpha where the game draws it (its box, turned r degrees counter-clockwise) against
// the foreground's alpha there. Also whether the foreground touches the object's upper half.
const { execFileSync } = require('child_process');

// The alpha plane of a PNG file: { w, h, a } with one byte per pixel, top row first.
function alphaOf(file) {
  const size = execFileSync('identify', ['-format', '%w %h', file]).toString().trim().split(' ').map(Number);
  const a = execFileSync('convert', [file, '-alpha', 'extract', '-depth', '8', 'gray:-'], { maxBuffer: 64 << 20 });
  return { w: size[0], h: size[1], a };
}

// Visible share of an item ({ x, y, w, h, r } in layer units, centre origin, y up) drawn from the
// object picture `obj` over a `fg` alpha plane of the layer's size (W x H); `upperCovered` is the
// share of the object's upper half that the foreground hides.
function visibility(obj, fg, item, W = 1920, H = 1080, step = 2) {
  const cx = item.x + W / 2, cy = H / 2 - item.y;
  const t = (item.r * Math.PI) / 180, c = Math.cos(t), s = Math.sin(t);
  let all = 0, shown = 0, upper = 0, upperHidden = 0;
  for (let v = 0; v < obj.h; v += step) {
    for (let u = 0; u < obj.w; u += step) {
      const a = obj.a[v * obj.w + u] / 255;
      if (a <= 0) continue;
      const dx = ((u + 0.5) / obj.w - 0.5) * item.w, dy = ((v + 0.5) / obj.h - 0.5) * item.h;
      // Counter-clockwise on the screen, in picture pixels (y down).
      const px = Math.floor(cx + dx * c + dy * s), py = Math.floor(cy - dx * s + dy * c);
      const f = px >= 0 && py >= 0 && px < fg.w && py < fg.h ? fg.a[py * fg.w + px] / 255 : 0;
      all += a;
      shown += a * (1 - f);
      if (v < obj.h / 2) { upper += a; upperHidden += a * f; }
    }
  }
  return { visible: all ? shown / all : 1, upperCovered: upper ? upperHidden / upper : 0 };
}

module.exports = { alphaOf, visibility };
