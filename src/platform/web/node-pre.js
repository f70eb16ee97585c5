// Runs before the game starts under node (peeklet-node.js): the game sees the process's
// environment (SDL_AUDIODRIVER and the like), as a desktop program does, and SDL finds a
// `navigator` (node 20 has none) whose languages come from the locale variables, as SDL reads them
// on the desktop.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  Object.assign(ENV, process.env);
});
if (typeof navigator == 'undefined') {
  var peekletLocale = process.env.LC_ALL || process.env.LC_MESSAGES || process.env.LANG || '';
  var peekletLanguage = peekletLocale.split('.')[0].replace('_', '-');
  globalThis.navigator = {
    language: peekletLanguage,
    languages: peekletLanguage && peekletLanguage != 'C' && peekletLanguage != 'POSIX' ? [peekletLanguage] : []
  };
}
