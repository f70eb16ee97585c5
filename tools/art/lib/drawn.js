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
  // A swing frame with two swings.
  'swing-set':
    '<g fill="none" stroke="#4895ef" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"><path d="M2.6 29 L6.4 5.4 L10.2 29"/><path d="M21.8 29 L25.6 5.4 L29.4 29"/></g>' +
    '<path d="M5 5.2 L27 5.2" stroke="#e84a5f" stroke-width="2.2" stroke-linecap="round"/>' +
    '<g stroke="#8a6a4a" stroke-width="0.7"><path d="M11.4 6 L11.4 21"/><path d="M15.4 6 L15.4 21"/><path d="M17.6 6 L17.6 18.6"/><path d="M21.6 6 L21.6 18.6"/></g>' +
    '<rect x="10.2" y="20.6" width="6.4" height="1.8" rx="0.8" fill="#ffc83d"/><rect x="16.4" y="18.2" width="6.4" height="1.8" rx="0.8" fill="#06d6a0"/>',
  // A blue bowl heaped with fruit.
  'fruit-bowl':
    '<path d="M6 14 Q12 7.6 20 11.4" fill="none" stroke="#ffd43b" stroke-width="3" stroke-linecap="round"/>' +
    '<g fill="#8e5ac8"><circle cx="23.4" cy="13.6" r="1.9"/><circle cx="26.2" cy="14.2" r="1.9"/><circle cx="24.8" cy="11.4" r="1.9"/><circle cx="27" cy="11.8" r="1.6"/></g>' +
    '<circle cx="11.2" cy="15" r="4.6" fill="#ff9f1c"/><circle cx="10" cy="13.4" r="1.2" fill="#ffc46b"/>' +
    '<circle cx="18.4" cy="14" r="4.6" fill="#e63946"/><path d="M18.4 9.6 Q19.8 7.4 21.6 8.2 Q20.4 9.8 18.4 9.6 Z" fill="#43a047"/>' +
    '<path d="M2.6 16.4 H29.4 Q28.6 27.6 16 27.6 Q3.4 27.6 2.6 16.4 Z" fill="#4cc9f0"/>' +
    '<path d="M2.6 16.4 H29.4" stroke="#2a9fd6" stroke-width="1.4" stroke-linecap="round"/>' +
    '<path d="M7 21 Q16 24 25 21" fill="none" stroke="#ffffff" stroke-width="1" opacity="0.6"/><rect x="12" y="27.4" width="8" height="2" rx="1" fill="#2a9fd6"/>',
  // An open wooden toy chest with toys peeking out.
  'toy-box':
    '<path d="M5 14 L27 14 L25.4 5.6 L6.6 5.6 Z" fill="#c9783a"/>' +
    '<circle cx="11.6" cy="13" r="4.4" fill="#e63946"/><path d="M7.4 12 Q11.6 14.4 15.8 12" stroke="#ffffff" stroke-width="1.1" fill="none"/>' +
    '<rect x="16.4" y="7.6" width="6.4" height="6.4" rx="0.8" fill="#4895ef" transform="rotate(12 19.6 10.8)"/>' +
    '<path d="M22.6 10.4 l0.9 1.9 2.1 0.3 -1.5 1.4 0.4 2.1 -1.9 -1 -1.9 1 0.4 -2.1 -1.5 -1.4 2.1 -0.3 Z" fill="#ffd43b"/>' +
    '<rect x="3.6" y="13.6" width="24.8" height="15" rx="1.8" fill="#e9a15a"/>' +
    '<rect x="3.6" y="13.6" width="24.8" height="2.4" rx="1" fill="#d1863f"/>' +
    '<path d="M10 17.6 V28.4 M22 17.6 V28.4" stroke="#d1863f" stroke-width="1"/>' +
    '<circle cx="16" cy="22.4" r="2.6" fill="#ffd43b"/>',
  // A tower of coloured toy blocks.
  'block-tower':
    '<rect x="4" y="19" width="11" height="10.4" rx="1.2" fill="#e63946"/><rect x="6" y="21" width="7" height="6.4" rx="0.8" fill="#ff7a85"/>' +
    '<circle cx="9.5" cy="24.2" r="1.9" fill="#ffffff"/>' +
    '<rect x="17" y="19" width="11" height="10.4" rx="1.2" fill="#4895ef"/><rect x="19" y="21" width="7" height="6.4" rx="0.8" fill="#8cc2ff"/>' +
    '<path d="M22.5 22 L24.6 26 L20.4 26 Z" fill="#ffffff"/>' +
    '<rect x="10.4" y="8.8" width="11" height="10.4" rx="1.2" fill="#ffc83d"/><rect x="12.4" y="10.8" width="7" height="6.4" rx="0.8" fill="#ffe08a"/>' +
    '<rect x="14.4" y="12.4" width="3" height="3.2" fill="#ff9f1c"/>' +
    '<rect x="12.4" y="1.6" width="7.4" height="7.2" rx="1" fill="#06d6a0" transform="rotate(-8 16 5.2)"/>',
  // A sandcastle with three towers and a flag.
  'sandcastle':
    '<path d="M16 1.6 V6" stroke="#8a5a33" stroke-width="0.7"/><path d="M16.3 1.6 L21 3 L16.3 4.4 Z" fill="#e63946"/>' +
    '<rect x="4" y="9.6" width="7.4" height="10" fill="#e9b36a"/><rect x="20.6" y="9.6" width="7.4" height="10" fill="#e9b36a"/>' +
    '<rect x="11.8" y="6" width="8.4" height="12" fill="#f2c27b"/>' +
    '<g fill="#e9b36a"><rect x="4" y="7.8" width="2" height="2"/><rect x="6.7" y="7.8" width="2" height="2"/><rect x="9.4" y="7.8" width="2" height="2"/>' +
    '<rect x="20.6" y="7.8" width="2" height="2"/><rect x="23.3" y="7.8" width="2" height="2"/><rect x="26" y="7.8" width="2" height="2"/></g>' +
    '<g fill="#f2c27b"><rect x="11.8" y="4.2" width="2" height="2"/><rect x="15" y="4.2" width="2" height="2"/><rect x="18.2" y="4.2" width="2" height="2"/></g>' +
    '<rect x="2.6" y="17.6" width="26.8" height="11.4" rx="1.4" fill="#f2c27b"/>' +
    '<path d="M13.4 29 V24.4 a2.6 2.6 0 0 1 5.2 0 V29 Z" fill="#a86b32"/>' +
    '<circle cx="7.6" cy="13.6" r="1" fill="#a86b32"/><circle cx="24.4" cy="13.6" r="1" fill="#a86b32"/><circle cx="16" cy="11" r="1.1" fill="#a86b32"/>' +
    '<path d="M4.6 22 h4 M23 21.4 h4 M6 26 h3.4" stroke="#d99a4e" stroke-width="0.8" stroke-linecap="round"/>',
  // A beach volleyball net between two posts.
  'beach-net':
    '<g stroke="#8a5a33" stroke-width="1.8" stroke-linecap="round"><path d="M4 4.4 V29"/><path d="M28 4.4 V29"/></g>' +
    '<rect x="4" y="7" width="24" height="9" fill="#ffffff" opacity="0.25"/>' +
    '<g stroke="#3b3450" stroke-width="0.45" opacity="0.75">' +
    '<path d="M6 7 V16 M8 7 V16 M10 7 V16 M12 7 V16 M14 7 V16 M16 7 V16 M18 7 V16 M20 7 V16 M22 7 V16 M24 7 V16 M26 7 V16"/>' +
    '<path d="M4 9.2 H28 M4 11.4 H28 M4 13.6 H28"/></g>' +
    '<path d="M4 7 H28" stroke="#ffffff" stroke-width="1.6"/><path d="M4 16 H28" stroke="#ffffff" stroke-width="0.9"/>' +
    '<circle cx="4" cy="4.4" r="1.3" fill="#ff9f1c"/><circle cx="28" cy="4.4" r="1.3" fill="#ff9f1c"/>',
  // A round bale of hay lying on its side.
  'hay-bale':
    '<rect x="3" y="9" width="22" height="18" rx="5" fill="#e8b23a"/>' +
    '<path d="M6 13 h5 M8 17 h7 M5 21 h6 M9 24.6 h6 M13 11.6 h5" stroke="#c9952a" stroke-width="0.9" stroke-linecap="round"/>' +
    '<circle cx="24" cy="18" r="9" fill="#f5d061"/>' +
    '<circle cx="24" cy="18" r="6" fill="none" stroke="#c9952a" stroke-width="0.9"/><circle cx="24" cy="18" r="3" fill="none" stroke="#c9952a" stroke-width="0.9"/>' +
    '<circle cx="24" cy="18" r="0.9" fill="#c9952a"/>',
  // A market stall with a striped awning and goods on its counter.
  'market-stall':
    '<g stroke="#8a5a33" stroke-width="1.6" stroke-linecap="round"><path d="M6 10 V29"/><path d="M26 10 V29"/></g>' +
    '<path d="M2.4 5 H29.6 L28.6 11 H3.4 Z" fill="#ffffff"/>' +
    '<g fill="#e63946"><path d="M2.4 5 H6.9 L6.6 11 H3.4 Z"/><path d="M11.4 5 H15.9 L15.8 11 H11.4 Z"/><path d="M20.4 5 H24.9 L25.2 11 H20.4 Z"/></g>' +
    '<path d="M3.4 11 a2.25 2 0 0 0 4.5 0 a2.25 2 0 0 0 4.5 0 a2.25 2 0 0 0 4.5 0 a2.25 2 0 0 0 4.5 0 a2.25 2 0 0 0 4.5 0 a2.25 2 0 0 0 4.5 0" fill="#e63946"/>' +
    '<path d="M2.4 5 L16 1.6 L29.6 5 Z" fill="#c0392b"/>' +
    '<g><circle cx="9" cy="19" r="1.8" fill="#ff9f1c"/><circle cx="12.6" cy="19" r="1.8" fill="#e63946"/><circle cx="16.2" cy="19" r="1.8" fill="#ffd43b"/>' +
    '<circle cx="19.8" cy="19" r="1.8" fill="#43a047"/><circle cx="23.2" cy="19" r="1.8" fill="#ff9f1c"/></g>' +
    '<rect x="4" y="20.4" width="24" height="8.6" rx="1" fill="#b07a4a"/><path d="M4 23.4 H28 M4 26.2 H28" stroke="#8a5a33" stroke-width="0.7"/>',
  // A rocket launch tower on its pad.
  'launch-tower':
    '<rect x="2" y="27" width="28" height="3" rx="1" fill="#6b7390"/>' +
    '<g fill="none" stroke="#c9ced9" stroke-width="1.1"><rect x="6" y="4" width="7" height="23"/>' +
    '<path d="M6 4 L13 9.75 L6 15.5 L13 21.25 L6 27 M13 4 L6 9.75 L13 15.5 L6 21.25 L13 27"/></g>' +
    '<path d="M13 9 H21 M13 16 H19" stroke="#c9ced9" stroke-width="1.6" stroke-linecap="round"/>' +
    '<rect x="20.4" y="7.6" width="2.4" height="2.8" rx="0.5" fill="#ffc83d"/><circle cx="9.5" cy="2.6" r="1.4" fill="#e63946"/>' +
    '<path d="M22 26.4 Q24 22 26 26.4 Z" fill="#ff9f1c" opacity="0.8"/>',
};

module.exports = { DRAWN };
