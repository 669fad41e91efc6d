// The text in the player's language (the page's "idioma" parameter), and a word to the app.
window.addEventListener('DOMContentLoaded', function () {
  if (new URLSearchParams(location.search).get('idioma') === 'es') {
    document.documentElement.lang = 'es';
    document.getElementById('line').textContent = 'Blue Orchard: juegos para peques curiosos';
  }
  Unity.call('default banner shown');
});
