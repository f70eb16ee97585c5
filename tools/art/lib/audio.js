'use strict';
module.exports = { PLAYLISTS: [], makeAudio: async () => {} };
