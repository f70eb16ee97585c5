'use strict';
// Pictures the emoji set lacks, drawn in its flat style on the same 32 x 32 grid. They are used by
// name like any emoji.

const DRAWN = {
  // A wooden horse on two curved rockers.
  'rocking-horse':
    '<path d="M2.5 24.2 Q16 31.5 29.5 24.2" fill="none" stroke="#b4532a" stroke-width="2.4" stroke-linecap="round"/>' +
    '<path d="M5 25.6 Q16 30.2 27 25.6" fill="none" stroke="#d9763f" stroke-width="0.9" stroke-linecap="round"/>' +
    '<g stroke="#e0a455" stroke-width="1.9" stroke-linecap="round">' +
    '<path d="M9.6 18.5 L7.4 26.2"/><path d="M12 19 L11.4 27.4"/><path d="M19 19 L20 27.4"/><path d="M21.4 18.4 L24 26.2"/></g>' +
    '<path d="M6.6 15.6 Q3 17 3.6 22.4 Q5.8 19.6 7.6 18.2 Z" fill="#8a4a2b"/>' +
    '<ellipse cx="14.8" cy="17" rx="8.4" ry="4.3" fill="#f2c27b"/>' +
    '<path d="M19.2 15.6 L21.6 8 Q23 5.6 25.4 6.6 L28.8 10 Q29.8 11.4 28.4 12.2 L25.6 11.8 L23.6 18.2 Z" fill="#f2c27b"/>' +
    '<path d="M21.6 6.8 L22.2 3.6 L24 6 Z" fill="#e0a455"/>' +
    '<path d="M21.4 7.2 Q19.2 9.6 19.6 13.8 Q18.6 15.8 17.6 16.2 L20.6 16.4 L22.8 9 Z" fill="#8a4a2b"/>' +
    '<circle cx="24.4" cy="8.6" r="0.75" fill="#3b2a20"/><circle cx="28.1" cy="11" r="0.45" fill="#3b2a20"/>' +
    '<path d="M11.4 13.2 Q14.6 11.8 17.8 13.2 L17.4 17 Q14.6 18 11.8 17 Z" fill="#e84a5f"/>' +
    '<path d="M14.6 17.4 L14.6 20.2" stroke="#8a4a2b" stroke-width="0.6"/><rect x="13.6" y="20" width="2" height="0.9" rx="0.4" fill="#8a4a2b"/>' +
    '<path d="M22.6 9.4 L25 9.8" stroke="#b4532a" stroke-width="0.9" stroke-linecap="round"/>',
};

module.exports = { DRAWN };
