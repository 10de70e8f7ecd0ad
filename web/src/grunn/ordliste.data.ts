// Generert av scripts/generer-ordlister fra pakkede data (kildene står i NOTICE).
// Ikke rediger for hånd: endre generatoren og kjør den på nytt.

export const kodeordtekst = // 2048 ord
  `
abbor abonnent absolutt abstrakt absurd adelskap adgang admiral adresse advent advokat affekt
afroditt aften agelig agende agere aggregat agronomi agurktid akademi aking akkedere akking akkord
aksesjon aksje aksle akterut aktig aktor aktuell akutt akvarell alarmere albuing aldehyd aldring
alenvis alfabet algebra aling alkefugl alkove alle allmenn alpint alter alvorlig amenore amfibisk
amid ammeku amming analogur ananas anbud andakt andektig anestesi anfall anger anging angre angst
anilin aning anisette ankesak anking anlegge anmelde annet annonse anseelse ansikt anstalt ansvar
antall antent antikk antrekk anuskop aping apoteker apparat appell apport aprikos araber arbeide
arde areal argument arietta arisk arketyp arkivar armere armod aroma arrest arsenikk arterie artig
arvelig arving asfalt asiansk askenas assist astma astrakan asylant atal atlant atomisme attest auke
auksjon ausefat austland auto avdelt avdrift avfall avgang avgi avguderi avis avle avling avsette
avsides avskjed avsnitt avstand avtak avtrappe avvike backup badeby bagasje baggvogn bakeri bakgard
baki bakst baktung balanse balkansk ball balsam bambling bananas bane banker barber barde bare
barmark barndom baronett barskog basere basill baske basse bastant basunist batteri baugport bedra
befale beger behag beholde beising beite bekjent bekkeos belgisk belte bending benete benke bensin
beredt bergta besette beskue beslutte beste beta bete betids betjent bevege bevis bibel bidrag biff
bikking bildekk biled billig binde binge biolog bisam bise bispehue bistand bitemunn bitter bjelke
blakkert blank blautdyr bleie blekk blemmete blende bles blidelig blikk bling blitsing blod blokk
blome blondere blotte blyant boblete boer bokkunst bokskalv bolig bolle boltre bombe bomull bonging
bonus bordbein boring bort bowl brakk braman brandy brasse bratsj bredd bregding breis brekalv brems
brensel brett brev bridge brikke brille bringe brisling britisk brokade bronse brott brudd bruker
brunkol brurlys brusk brutto brygg bryn bryst bryter budskap bukett bukke bukse bukte bulevard
bulkete bunad bundet bunne bunting bureiser bursch busette busse buste butid bydeform bygd byge
bygging bygning byll byrde bystatus bytte campus cellofan centime charme chateau cocktail cola
commando dage daglig dalit dameur dampe danne dans data datering dator datter daude debatt debutere
deigete dekk dekning dekoder delikat dels deltid dement demon dempende dental dert design dessert
detalj detektor diagonal dialog diameter diaspora diesel digital dikte dioksid diplom direkte
dirigent dising diskurs display dissens distre divisor djevel djupne dobb dobling doggete dokke
doktor dokument domstol dottete dovendyr drag drakt drama drassing dreise drenasje drepende dress
drett dreven driftig drikk drille drive drosje druevin drukken dryppe duelus duggete dugnad dumper
dunkledd dusjbad dusking dverg dykkstil dyktig dynasti dynevar dyrke ebbe ebok eddiksur edelig edikt
edisjon edruskap effekt efor egalitet egenart egging eglete egling egnet egning eiding eier einebar
eining eiring ekornape eksamen eksem eksilere eksogen eksport ekstra ektevie elan elbilist eldes
elding eldrift eldsfare elefant elektro element elevere elge eling elite elkraft ellevte elske
elteklo elting elvedal embete emisjon emnelig emning enbarns enbeint endags ender ending endring
energi eneste enfelts enfoldig engang engelsk enhet ening enke enkilos enliters enmeter enmotors
enparts enpoengs ensing enspors entitet entre enukers epidemi episk eplegard epos erfare ergonom
ermehol erten erts eselfole esing eske esse estetisk etappe etasjere etat eternit etikk eting etisk
europeer event evighet evne fabrikat faglig faksete fakte falle falsum familie fange fantasme faren
farging farlig farmor fart fasett fasong fatning fatte favoritt feber feil feiting feleboge fell
felt fembarns femfota femkamp femmeter fempart femsida femten femukers fenge fenologi ferd ferie
ferjing ferment fersk fert fest fettete fiber fiende fighter figur fikse filering fille film filosof
filter final finger finke fiolin firbent firer firfota firkant firma firparts firspors firukers
fiskal fjern fjesing fjorten flagg flakke flamme flask flat flaumlys flekk flerre fleske fletning
flirfull flise flokk fluevekt flukte fluorid flyge flyndre flyte fobisk fokksand folioark folksom
fondy forby fordel forening forhold fork forlik format fornem forre forse fortrinn fosfor fotball
foto fradrag frakt framtid franko frasere frekkas frelse fremmed frende frihet frikar friluft frist
fritid front froste frue fruktbar fryderop frykt fryse fugl fukt fulltid funky funn furten furumo
fusjon fylke fylle fyrig fyrste fysikk gaffel gale galla galon gamle gamma gamp ganelyd gape garant
gardin garn garve gass gastrisk gauke gave gebyrfri geite gene genial genser geograf geriatri
germansk gestus giftig gigant giktisk gildre gipsing girolje gitarist gitter givende giving gjeld
gjenge gjerne gjest glans glassing glede glide glisning glor godsak godte golfer golvgir gongong
gotisk grad graf granat gras gratis grave greine gren grepa gressing grevling grill griner griper
gris grombarn gropigg grov grunne gruppere gruse gruveby grynte gryting gull gummi gyldig gymnas
gyroskop haglbye hakeaure hakke haldstid haleror halitose halloie halma halogen halting halvt
hamnefut hampetau hamster handel hanking hannbie hanske harmoni harpiks hastig hatteske haukete
hausing havarere havengel havn havre heftig heil heimekos heising heitne hekking hekleduk hekse
hekting heldekke helgen hellensk helse heltid hemmelig hendig henge hentedag hermed herre herskap
hetero hevert heving himmel hindring hingst hinne hinsides hippolog hiren historie hittil hjelpsom
hjemmel hjerter hjule hodebunn hoftekam hogger hogst hold holkort homogen honning hopping hormon
hospital hostie hotell hugg hugskott humanist humlebol humoral hundre hunnfisk hurtig husdyral
huskar husmann huve hvetekli hvilebu hvit hvorav hybelhus hydrat hygiene hylle hyper hyrebas hytte
ideal ident idiofon idrett idyllisk igang iglekone ikke ikle ikonisk ikte iland ilding iling ilke
illegal ilsken ilter immun import impulsiv inder indisk indre industri inerti influens info innbakt
inneha inngang inning innlegge innsug innta insekt instinkt intet intifada intrige invasjon irisk
irreal irsk isberg isende ishockey ising isme isning issebein isteden istid jakke jakt jamstor
jassing jazzing jeger jekking jekt jelking jente jernbane jester jettfly jevnt jobbe jomfru jonsok
jorde jorte journal jubelrop jubile jule justere kabel kabinett kaffein kake kaki kala kald kalesje
kalium kalk kallus kalori kalsium kalvis kamel kamforma kamme kampanje kanal kandis kanel kanne
kanon kapellan kapital kappro kapsling kaptein karat karbo kardang karmin karnapp karrig kartong
karve kass kast kasuist katalog katt kausal kaut kavaleri kavling kikke killing kilobit kilt kinosal
kiosk kirke kiste kitting kives kjede kjefte kjekkas kjele kjemi kjent kjepp kjerr kjevling kjole
kladding klaff klager klammer klang klappe klare klasse klatre klausul klaving klegg klematis
klengen klikkbar klima klinging klippe klister kloakk klokking klore klosett klovdyr klubb klumse
klut knall knapp kniv knoppe knute kobber kobler koffert kofte kokarde koker kokille kokke kokong
kolende kolli kolon komedie komite kommag kompleks kondis konebil konfus kong konk konse kontor
koping kople koppe koralbok korde korg korke korn korona korps korttids koselig kost kott krabbe
kragehai kraking krampe krans krasing krater kravl kredit kremt kreps krets krigstid krikle krimbok
krise kritt krok kromat kroning kropp krukke krydre krypt kryss kubikk kulde kule kull kultdyr kunde
kunne kunstig kurs kurv kutting kvader kvalm kvantum kvartett kvasar kveld kverve kvikk kvile
kvinand kvit kvotere kylling kyssing kystby kyting labbing ladding lader ladning lager lagring laken
lakke laksand lampe landing langer lanse lapp laske lasso lastebil late lating latsabb latter
lauging laukurt lauving lavadel lavett ledd lede ledning lege legging leie lekke lektor lengd
leppelyd lerketre leser lesing lester letting levende libero ligacup ligging ligne like likne
liktale lilje linjere link linselus lire lisens listig litervis litisk litt livegen lodde loffing
loftbu logisme lokal lokk lomme loppis lose lubbe lufthamn lugger lukekarm lukking luksus lukte
lunge lutt luve lyging lykting lysing lysning lyste lytter magasin mager magnet maismel makeri
makker makrell maksi makt maler maling malmtre malting mandel mange manne mansk marengs margin marki
marsj maskin masse maste mateple matte maure media medlem meierist meine meisel mektig melde melk
mellomst melodikk mene mengd mening menneske mens mente merking merssegl messig mest metan meteor
metode metrum metting middels mikro mildning milepel milliard minering minimum minking minne minst
minutt misere misjon missil mjuking mobilier moder moding modning molding molest mollusk monom moral
morfin morgning mort mosete motett motild motorisk motsatt mottak multi munn museum musikal muskel
myndling mynte naboby nagling nakenhet nasebor nasjonal natt naturfag nautil navngi nebbes neglisje
nekter nellik nemnd nerve nesledyr neste nettside neurose nevetak nevron nibarns nibeint nidagers
niende nier nifelts nifoldig nikilos nikk niliters nimeter nimotors niparts nipoengs nisifret
nispors nissefar nitimers nitrist nitten niukers nordisk norges normal norske notabel notere nullte
nummer nyregrus nytelse nyttig objekt odelsfri offer offiser ofte okke oksid olding oljevern omen
omgang omme omslag omsorg onde oning onnekar opera oppal oppdra oppe oppgang oppl oppslag opptak
oral ordbok orden ordne ordre organ orge orient origami orkester osing ottes ovenover overse paddock
pakke pakning pakting palett pallask panel panne pante papillom pappe parade paria park partner
pasient pasjon pass patent patron pausere pedagog peising pelse penne pense pepp periode perle pers
pert pigge piletre pille pilodd pilting pinne pipete piske pissing piste planing plasma platebar
pleie plikt pling poengjag polar polere politur pollett polsko ponere porete porselen portere posen
posing potet potte prakt prate pregnans premie prest prima prins prion prissatt privat probat
produkt profil prognose prosa proton prove pryding publikum pudder pulsar pulver pumpe punk pussig
puster putevar putting pynte rabatt racerbil radere radio raff raft rage rakett rakkel ramme rampete
rane rangel rapper rasere rasjonal ratevis ratte ravende reaktor reddik reder redning redsel refleks
reform regel region regn regulere reiing reim reir reis rekke reklame rekne rekord rektorat relativ
relikt remsing renne rense rente resept residiv respekt ressurs rest resurs retning rette retusj
revansj revers rial rift rigging rikdom rikelig rikking rikse rikte rille ringer ripete risikere
riske rissing rivende riviera rolle rotere rotte rulle rund rusket russer rutete ruvende rydding
rykk rypekull ryte ryting rytter safte sagatid sage sakse salgbar salong sambo samene samfunn samisk
samle sammale samse samtid sanitet sannhet sanse satse sause sceneri segle seidel seier seinke
sekkeord sekret sekst sektor sekund selskap selv sement semitt sendelag senest sentral separat
servil sesjon sesong sesse sete setning sett showing sigarett signal sikksakk sikre sikte silde
sinders sineku sinking sinning sippe sirkel siste sitting sivil sjakal sjalte sjarter sjekke sjelden
sjette sjokk sjuer skadelig skaffe skala skambein skanse skape skarve skatting skie skift skikke
skilt skinn skipnad skitt skjelett skjor skolle skorpe skrape skred skri skrue skuddarm skulke skurd
skuting skvalpe skygging skyld skyss skyte slagord slakt slampe slange slaver sledemei slekt slenge
sleppe slette slig slimse slipe sliter slott slukke slumpe slutt smake smalte smed smekker smelte
smerte smitte smugle smykke snakke snart snauing snegle snes sniker snipe snitt snork snuser
sofabenk sokkel sokne soldat soleie solid sonett soppe sorgal sortere sosiolog sott sover sovjeter
spadetak spalier spaner spark spasing spedbarn speile spekter spenn spesial spettete spill spinne
spiondom spire spiss splitte spong sporty spotte sprang sprek sprit sprog sprute spurnad spytte
stabil stadium staging stakke stall stamp stander stas statuett staure stavre sted steik stekke
stell stempel stenge sterk stevne stift stigma stikker stil stimle stinge stiple stive stjerne
stoffing stokk stolpe stopp stores stove strak strek stripete strut stryk stubbe studium stue stumpe
stund stupid sturen stygges stykk styring sugelam sukke sultan sunnhet supere suppe svakhet svalne
svar svei sveving svik sville svin sykkel symbol synde synergi syning synke syntese syre syssel
systove sytten syvbarns syvende syvfelts syvkilos syvmeter syvparts syvspors syvukers tabell tablett
tabula taker taking takke takson takt talent tallus tane tanke tann tante tapende tapper tariff
tarmgass tartan tasting taushet tavle teater tegner teinung tekno tekst telegram teller telte temme
tempus tendens tenker tenning teorem teppe terapi terme terning terreng terskel tert tese test tette
tibarns tidig tids tiende tier tikking tilbe tilfar tilling tilse tilta timeter tindre tiner tinge
tippe titte tjene tjernete tjueni tjukne tjuve toalett tobakk tobeint todagers tofelts tofotet
tokilos toliter tolle tolvte tomat tometer tomotors tomt tonnasje toparts topoengs topp torgdag
tornado torsk torving tory tosidig toskete tospors totrinns trafikal trakt tralt transe trapp trast
traver trebit tredje trefot trekk trene tretti treull trevl trikke trille trinn trippe troende
trolove trompet tropp trosse truende trygd trykker trylle tullete tung tunnel turist turne tusende
tussete tutt tvangfri tverr tvill tviste tydelig tykk tynne typehus tysk uglese ultralyd ulykke
underst undring ungdom unge uniform union univers unntak urinal urnegrav ussing utallig utdata
utfolde utgang utgift uting utsatt utsette utstyr uttrykk utvalg vaksine vakt vakuum valdris valgdag
valsing valuta vande vanedyr vannis vanske vante varetekt varlig varm varsel vask vatn vattlag
vedtak vegetar vegg veikje veite vekst vekt velferd vellyd velten vending vengepar vennlig vente
vepsisk verbal verd verking vern verping vers vert verving vesen vesketyv veteran vette vidde video
vikariat vikle viktig vilje vill vilter vind vingel vinke vinne vipping virking virulens virvel vise
vising visjon viske visne visst vital vitelyst vitne vitse vogn vokal vokse voltige votere vottepar
vraker vrange vulkan yoghurt ytre ytring
`;
