'use strict';
// The languages the game speaks besides English: espeak-ng's voice for each (the same female
// variant as the English lines) and the spoken lines in that language. Clips of a language go to
// assets/audio/sfx/<lang>/ under the English clip's name; the game plays them in its place.
const VOICES = { en: 'en-us+f3', es: 'es+f3', fr: 'fr-fr+f3', de: 'de+f3' };

const LINES = {
  es: {
    good_job: '¡Muy bien!', awesome: '¡Genial!', fantastic: '¡Fantástico!', super_job: '¡Súper!',
    congratulations: '¡Felicidades!', smarty_party: '¡Qué listo!', bonus_game: '¡Juego extra!',
    uh_oh: '¡Uy!', uh_oh_tapxorhome: '¡Uy! Toca la X o el botón de casa.', grownups_only: '¡Solo para adultos!',
    tip_magnify: '¡Ahora es grande! Toca otra vez para volver.',
    tip_picture_item: '¡Busca estos dibujos! Toca uno para verlo grande.',
    tip_hint: '¡La bombilla te enseña dónde mirar!',
  },
  fr: {
    good_job: 'Bravo !', awesome: 'Génial !', fantastic: 'Fantastique !', super_job: 'Super !',
    congratulations: 'Félicitations !', smarty_party: 'Quel petit génie !', bonus_game: 'Jeu bonus !',
    uh_oh: 'Oh oh !', uh_oh_tapxorhome: 'Oh oh ! Touche le X, ou le bouton maison.', grownups_only: 'Réservé aux adultes !',
    tip_magnify: "C'est tout grand ! Touche encore pour revenir.",
    tip_picture_item: 'Trouve ces images ! Touche-en une pour la voir en grand.',
    tip_hint: "L'ampoule montre où chercher !",
  },
  de: {
    good_job: 'Gut gemacht!', awesome: 'Toll!', fantastic: 'Fantastisch!', super_job: 'Super!',
    congratulations: 'Herzlichen Glückwunsch!', smarty_party: 'Du kluges Köpfchen!', bonus_game: 'Bonusspiel!',
    uh_oh: 'Oh oh!', uh_oh_tapxorhome: 'Oh oh! Tippe auf das X oder auf das Haus.', grownups_only: 'Nur für Erwachsene!',
    tip_magnify: 'Jetzt ist es groß! Tippe noch einmal, um zurückzugehen.',
    tip_picture_item: 'Finde diese Bilder! Tippe eins an, um es groß zu sehen.',
    tip_hint: 'Die Glühbirne zeigt, wo du suchen musst!',
  },
};

// The phrases the level puts before an object's name. English puts "the" in the phrase; the other
// languages say the name with its article (named.json: "le canard", "die Ente", in the case the
// phrase wants), so their phrases end before it.
const PHRASES = {
  es: { find_the: 'Encuentra', where_is_the: 'Busca' },
  fr: { find_the: 'Trouve', where_is_the: 'Cherche' },
  de: { find_the: 'Finde', where_is_the: 'Suche' },
};

// The words drawn into pictures, per language: the level's end titles (with their font size, so a
// longer title still fits its ribbon) and the arcade's end logos, by the English picture's name.
// The pictures go to a "<lang>" folder beside the English ones.
const PICTURE_TEXTS = {
  es: { title_win: ['¡Muy bien!', 120], title_lose: ['¡Se acabó!', 120], great: '¡Genial!', super: '¡Súper!', wow: '¡Guau!' },
  fr: { title_win: ['Bravo !', 120], title_lose: ['Temps écoulé !', 96], great: 'Génial !', super: 'Super !', wow: 'Waouh !' },
  de: { title_win: ['Gut gemacht!', 112], title_lose: ['Zeit ist um!', 112], great: 'Toll!', super: 'Super!', wow: 'Wow!' },
};

module.exports = { VOICES, LINES, PHRASES, PICTURE_TEXTS, OTHER_LANGUAGES: Object.keys(LINES) };
