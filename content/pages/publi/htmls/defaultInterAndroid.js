// The texts in the player's language (the page's "idioma" parameter), and a word to the app.
window.addEventListener('DOMContentLoaded', function () {
  var spanish = new URLSearchParams(location.search).get('idioma') === 'es';
  if (spanish) {
    document.documentElement.lang = 'es';
    document.getElementById('title').textContent = 'Más juegos de Blue Orchard';
    document.getElementById('line').textContent = 'Laberintos, puzles y fantasmas simpáticos para peques curiosos.';
  }
  Unity.call('default interstitial shown');
});
