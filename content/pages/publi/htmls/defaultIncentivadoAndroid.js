// The texts in the player's language (the page's "idioma" parameter), and a word to the app.
window.addEventListener('DOMContentLoaded', function () {
  var spanish = new URLSearchParams(location.search).get('idioma') === 'es';
  if (spanish) {
    document.documentElement.lang = 'es';
    document.getElementById('title').textContent = '¡Gracias por mirar!';
    document.getElementById('line').textContent =
      'Tu premio estará listo cuando termine la cuenta atrás: cierra esta página para recogerlo.';
  }
  Unity.call('default rewarded shown');
});
