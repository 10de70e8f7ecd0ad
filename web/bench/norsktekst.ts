// Ordinary Norwegian sentences that the benchmarks build their texts from.
export const setninger: readonly string[] = [
  "Vi viser til møtet i forrige uke om oppfølgingen av saken.",
  "Kommunen har mottatt søknaden og vil behandle den så snart som mulig.",
  "Hun fortalte at hun har bodd i leiligheten siden våren, og at naboene er hyggelige.",
  "Det ble enighet om å sette opp et nytt møte etter sommerferien.",
  "Legen anbefalte hvile og en ny kontroll om to uker.",
  "Fakturaen forfaller den 15. i måneden, og beløpet må betales innen fristen.",
  "Søknaden om barnehageplass er sendt, og svar kommer i løpet av april.",
  "Vedlagt følger referatet fra styremøtet og budsjettet for neste år.",
  "Barna går på skolen i nærheten og trives godt i klassen.",
  "Ta gjerne kontakt dersom noe er uklart eller du har spørsmål.",
];
